// vestrana: the education module, started by the suite's main program.
#include "app/inicio_modulo.h"

int main(int argc, char** argv) { return vestrana::ExecutaModulo(argc, argv); }
