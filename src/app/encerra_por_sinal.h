#pragma once
// A request to terminate (SIGTERM) or Ctrl-C ends the module like closing
// its window: the database work running is cancelled (nothing half-done is
// committed), every event loop ends and the program returns 128 + the
// signal, closing its windows and connections on the way out.
namespace vestrana {

// For the module's SignalWatcher.
void EncerraModuloPorSinal(int sinal);

}  // namespace vestrana
