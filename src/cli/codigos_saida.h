#pragma once
// The exit codes of every command, as the README and --help list them.
namespace vestrana::cli {

inline constexpr int kSaidaSucesso = 0;
// The command failed; what it was writing to the database was not stored.
inline constexpr int kSaidaFalha = 1;
// Wrong use of the command: an unknown option, a missing or bad value.
// Nothing was done.
inline constexpr int kSaidaUsoErrado = 2;
// conferir: some item needs attention.
inline constexpr int kSaidaPrecisaAtencao = 3;
// The change was stored in the database, but the command did not end well
// afterwards (its output is incomplete, or it was interrupted after storing).
inline constexpr int kSaidaGravadoComAviso = 4;
// Interrupted by Ctrl-C (130) or a request to terminate (143): 128 + the
// signal; what was being written to the database was undone.

// The list as --help ends with it.
inline constexpr const char* kTextoCodigosSaida =
    "Códigos de saída: 0 sucesso; 1 falha (o que estava sendo gravado não foi gravado); 2 uso errado do comando "
    "(opção desconhecida, valor ausente ou inválido; nada foi feito); 3 a conferência encontrou algo a examinar; "
    "4 a alteração foi gravada no banco de dados, mas a saída ficou incompleta ou o comando foi interrompido depois "
    "de gravar; 130 interrompido por Ctrl-C e 143 por um pedido de término (o que estava sendo gravado foi "
    "desfeito).";

}  // namespace vestrana::cli
