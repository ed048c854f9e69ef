#pragma once
// Small shared functions of the module: rounding of amounts, dates and
// digit/zero-filling helpers.
#include <string>
#include <string_view>

namespace vestrana {

// Rounds the exact binary value of `valor` to `casas` decimals, an exact half
// going away from zero, and returns the double nearest to that decimal.
// 2.675 (stored just below the half) gives 2.67; 0.125 (exact) gives 0.13.
double Arredonda(int casas, double valor);

// Last day number of the month (1..12) of the year.
int UltimoDiaMes(int mes, int ano);

// True when the text is empty or blanks only.
bool TextoEmBranco(const std::string& texto);

// Only "0".."9"; padded left with "0" to `largura`; rightmost `largura` kept.
std::string DigitosComZeros(const std::string& texto, int largura);

std::string SoDigitos(const std::string& texto);

// Integer conversion (throws ConversionError on a non-numeric text), then
// left zero padding to `largura`.
std::string ZerosEsquerda(const std::string& texto, int largura);

// Cut to `largura`, then left zero padding to `largura`.
std::string CompletaZeros(const std::string& texto, int largura);

// Without the blanks and control characters at either end.
std::string Apara(const std::string& texto);

// Without its trailing blanks (spaces only): a CHAR value as its value, as
// the database compares it and the report connection reads it.
std::string_view SemBrancosFinais(std::string_view texto);

// The letters a-z upper-cased; other bytes (accented letters too) kept.
std::string Maiusculas(std::string texto);

template <typename T>
T IIF(bool condicao, T a, T b) { return condicao ? a : b; }

// The running build's version as major.minor.release.build.
std::string VersaoArquivo();

}  // namespace vestrana
