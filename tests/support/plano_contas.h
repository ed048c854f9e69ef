#pragma once
// Journal accounts (CONDIA_TCE.BALCO) the quadro tests post to, named for
// what the quadros read them as.
namespace vestrana::test::contas {

// Revenue: forecast and collection.
inline constexpr const char* kPrevisao = "521100000";               // initial and updated forecast
inline constexpr const char* kPrevisaoInicial = "521110100";        // initial forecast only
inline constexpr const char* kPrevisaoAdicional = "521210100";      // updated forecast only
inline constexpr const char* kPrevisaoDeducaoFundeb = "521120101";  // forecast of the FUNDEB deduction
inline constexpr const char* kArrecadado = "621200000";             // collected
inline constexpr const char* kArrecadacao = "621210100";            // collected (Quadro 2's lines)
inline constexpr const char* kDeducao = "621390000";                // a deduction from the collection
inline constexpr const char* kDeducaoFundeb = "621310100";          // the deduction that forms FUNDEB

// Expenses: appropriation and execution.
inline constexpr const char* kDotacaoInicial = "522110100";
inline constexpr const char* kCreditoAdicional = "522120100";
inline constexpr const char* kEmpenhadoALiquidar = "622130100";  // committed only
inline constexpr const char* kLiquidadoAPagar = "622130300";     // committed and liquidated
inline constexpr const char* kPago = "622130400";                // committed, liquidated and paid

// Money: bank accounts and the control of linked resources.
inline constexpr const char* kBancos = "111110200";
inline constexpr const char* kControleExercicio = "821110100";
inline constexpr const char* kControleAnteriores = "821110200";
inline constexpr const char* kSaldoFundef = "892110000";  // FUNDEF balance of earlier years

}  // namespace vestrana::test::contas
