#include "support/diario_aleatorio.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "demo/demo_random.h"

namespace vestrana::test {

namespace {

using Lista = std::vector<std::string>;

Lista junta(std::initializer_list<const Lista*> listas) {
    Lista todas;
    for (const Lista* lista : listas) todas.insert(todas.end(), lista->begin(), lista->end());
    return todas;
}

// ---------------------------------------------------------------------------
// The literals the generators test (src/quadros), by column, and their
// neighbours just outside them.

// Accounts (BALCO).
const Lista kContasReceita{"521100000", "521110100", "521210100", "521200000",
                           "621200000", "621210100", "621390000", "621320000"};
const Lista kContasDeducao{"521120101", "521210301", "621310100"};
const Lista kContasReceitaVizinhas{"521120102", "521210302", "621310101", "621310200", "5211",
                                   "521",       "6212",      "621",       "6213101",   "531100000"};
const Lista kContasDespesa{"522110100", "522120100", "522190000", "622130100", "622130200", "622130300",
                           "622130400", "853210000", "853220000", "853230000", "853240000"};
const Lista kContasDespesaVizinhas{"522130100", "5221",     "52211010",  "522110101", "522210100", "62213",
                                   "622130401", "62213040", "622120000", "85324000",  "853240001", "853250000"};
const Lista kContasCaixaBancos{"111110100", "111110200", "111110600", "111110601", "111111900", "111113000",
                               "111115001", "111115002", "111115003", "111115004", "111115099"};
const Lista kContasBancosVizinhas{"111110201", "11111020", "111115005", "111110700", "111113001", "1111106"};
const Lista kContasControleExercicio{"821110100", "821120000", "821130000"};
const Lista kContasControleAnteriores{"821110200"};
const Lista kContasControleVizinhas{"821110101", "821140000", "82111020", "8211"};
const Lista kContasRepasse{"899110200", "899110250"};
const Lista kContasRepasseVizinhas{"89911020", "899110300"};
const Lista kContasFundef{"892110000", "892119900"};
const Lista kContasFundefVizinhas{"89211", "8921", "892120000"};

// Revenue code prefixes (CODRE): Quadro 1's lists (a sample of the interest
// and fines prefixes), Quadro 2's lines and the Union complementation.
const Lista kImpostos{"11120111", "11130311", "11130321", "11130341", "11125001", "11125301", "11145111", "11145121"};
const Lista kDividaAtiva{"11120113", "11130313", "11130323", "11130343",
                         "11125003", "11125303", "11145113", "11145123"};
const Lista kJurosMultas{"11120112", "11120128", "11125004", "11125306", "11130317",
                         "11130328", "11130345", "11145116", "11145128"};
const Lista kTransferenciasFederais{"171151", "171152", "171155", "17196101"};
const Lista kTransferenciasEstaduais{"172150", "172151", "172152", "17295301"};
const Lista kTransferenciasVinculadas{"17145001", "17145101", "17145201", "17145301", "17145501",
                                      "17145601", "17145801", "17149901", "17245101", "17295201",
                                      "17615101", "17915101", "241250",   "24145101", "24295101",
                                      "24325101", "24415101", "24615101", "24915101"};
const Lista kSalarioEducacao{"21125001", "21225001"};
const Lista kTransporteEstadual{"17225201"};
const Lista kRendimentos{"1321"};
const Lista kTransferenciasFundeb{"17515001", "1715", "175150"};
const Lista kRendimentosFundeb{"1321", "19225101"};
const Lista kComplementacaoVAAF{"17155101"};
const Lista kComplementacaoVAAT{"17155001"};
const Lista kComplementacaoVAAR{"17155201"};
const Lista kComplementacaoETI{"17155301"};
// Next to them: '1715510' is one digit short of the VAAF complementation
// yet inside FUNDEB's '1715', '17155102' just past it, '132' short of '1321'.
const char* const kReceitaVizinhaVAAF = "1715510";
const Lista kReceitasVizinhas{kReceitaVizinhaVAAF, "17155102", "132", "1322", "17515002", "11125002", "1711"};
const Lista kReceitas = junta({&kImpostos, &kDividaAtiva, &kJurosMultas, &kTransferenciasFederais,
                               &kTransferenciasEstaduais, &kTransferenciasVinculadas, &kSalarioEducacao,
                               &kTransporteEstadual, &kRendimentosFundeb, &kTransferenciasFundeb, &kComplementacaoVAAF,
                               &kComplementacaoVAAT, &kComplementacaoVAAR, &kComplementacaoETI, &kReceitasVizinhas});

// Source groups (FONGRUPO).
const Lista kFontesExercicio{"01", "02", "03", "04", "05", "06", "07", "08"};
const Lista kFontesAnteriores{"91", "92", "93", "94", "95", "97", "98"};
const Lista kFontesVizinhas{"1", "2", "002", "09", "96", "99", "00", "20"};
const Lista kFontes = junta({&kFontesExercicio, &kFontesAnteriores, &kFontesVizinhas});

// Binding groups (VINGRUPO) and codes (VINCODIGO).
const Lista kGruposTransferencias{"200", "201", "202", "207", "210", "212", "213", "220", "230", "232", "233",
                                  "240", "242", "243", "280", "281", "282", "283", "284", "285", "286", "287",
                                  "288", "291", "292", "293", "294", "295", "296", "297", "298", "299"};
const Lista kGruposOutros{"203", "204", "205", "206", "211", "221", "241", "250", "251", "252", "253", "260", "261",
                          "262", "263", "271", "272", "273", "274", "112", "113", "312", "800", "801", "900", "901"};
const Lista kGruposVizinhos{"26",  "27",  "2",   "25",  "20",  "264", "275", "254",
                            "111", "114", "311", "802", "902", "100", "300", "000"};
const Lista kGrupos = junta({&kGruposTransferencias, &kGruposOutros, &kGruposVizinhos});
const Lista kCodigosVinculo{"001", "002", "003", "004", "702", "703", "000", "010"};
const Lista kCodigosVinculoVizinhos{"00", "0", "005", "030", "1"};
const Lista kCodigos = junta({&kCodigosVinculo, &kCodigosVinculoVizinhos});

// Functions and subfunctions, compared with numbers by the statements: digit
// strings mostly, and now and then a text that is no number.
const Lista kFuncoes{"12", "12", "12", "10", "04", "28", "1", "2", "13", "", "1A"};
const Lista kSubfuncoesEnsino{"361", "362", "363", "364", "365", "366", "367", "368",
                              "122", "128", "306", "781", "782", "783", "784", "785"};
const Lista kSubfuncoesVizinhas{"360", "369", "121", "123", "780", "786", "36", "3", "999", "001", "", "36A", " 36"};
const Lista kSubfuncoes = junta({&kSubfuncoesEnsino, &kSubfuncoesVizinhas});

// Former functional programmes: function in characters 1-2, subfunction in 4-6.
const Lista kProgramasAnteriores{"12.361.0001.2001", "12.365.0002.2010", "12.122.0003", "12.367", "12.36",
                                 "10.302.0001.2001", "04.122",           "12",          "1"};
const char* const kProgramasCurtos[] = {"12", "1"};

// Expense categories (dotted), of every dataset criterion and next to them.
const Lista kCategoriasCriterios{
    "3.1.90.11.00", "3.1.90.11.01", "3.1.90.13.01", "3.1.90.92.31", "3.1.90.92.03", "3.1.90.96.00", "3.1.91.13.10",
    "3.1.91.13.12", "3.1.90.04.00", "3.1.90.16.00", "3.1.90.01.00", "3.1.90.01.01", "3.1.90.03.00", "3.1.90.91.09",
    "3.1.90.91.10", "3.1.90.91.36", "3.1.90.94.13", "3.1.91.92.06", "3.1.90.05.21", "3.1.90.05.27", "3.3.90.59.00",
    "3.3.90.92.59", "3.3.90.47.12", "3.3.90.30.07", "3.3.90.39.41", "3.3.91.39.44", "3.3.91.39.34", "3.3.91.39.00",
    "3.3.90.39.00", "3.3.90.30.00", "4.4.90.52.00", "4.4.90.51.00", "4.5.90.61.00", "3.1.71.13.00", "3.3.71.70.00",
    "3.3.73.39.00", "3.3.74.41.00", "3.1.91.11.00", "4.4.91.51.00", "3.3.50.43.00"};
const Lista kCategoriasVizinhas{"3.1.90.11", "3.1.90.1", "3.3.90.47.1", "3.3.90.47.120",
                                "3.1.90.0",  "4.4",      "3.1.90.92.3", "3.1.90.91.1"};
const Lista kCategorias = junta({&kCategoriasCriterios, &kCategoriasVizinhas});
// The categories the first postings of an expense profile walk: staff,
// retirement, pension, other inactive staff (FUNDEB and FUNDEF lists),
// services, capital.
const Lista kCategoriasLimpas{"3.1.90.11.00", "3.1.90.01.00", "3.1.90.03.00", "3.1.90.91.10",
                              "3.3.90.39.00", "4.4.90.52.00", "3.1.91.13.10", "3.1.90.05.21"};
const int kModalidades[] = {90, 90, 90, 91, 50, 71, 73, 74};
const int kModalidadesAplicadas[] = {90, 91, 50};
const int kModalidadesExcluidas[] = {71, 73, 74, 91};

// Posting kinds at the limits the clauses draw (IE <= 3, < 2, < 33, <> 34,
// <= 32), and the extremes.
const int kTiposNaFronteira[] = {0, 1, 2, 3, 4, 32, 33, 34, 35, 40};

// Days on and just after the end dates and Quadro 5.1's cut, and the day
// before the exercise (no clause has a start date).
const Date kDatasNaFronteira[] = {{2026, 1, 31}, {2026, 2, 1},   {2026, 3, 31}, {2026, 4, 1},  {2026, 9, 30},
                                  {2026, 10, 1},  {2026, 12, 31}, {2027, 1, 1},  {2025, 12, 31}};

// Names with the letters the WIN1252 database stores for UTF-8 text.
const Lista kNomes{"Transferências do FUNDEB",
                   "Cota-Parte do ICMS",
                   "Imposto sobre Serviços de Qualquer Natureza",
                   "Complementação da União",
                   "Remuneração de Depósitos Bancários",
                   "Salário-Educação",
                   "Programa Nacional de Alimentação Escolar",
                   "Manutenção e Desenvolvimento do Ensino",
                   "Educação Infantil - Creche",
                   "Pensões e Aposentadorias",
                   "Órgãos e Ações de Educação",
                   "Dívida Ativa e Juros de Mora"};
const Lista kRecursosConta{"FUNDEB 70%", "FUNDEB 30%", "MERENDA", "TRANSPORTE", "SALÁRIO-EDUCAÇÃO", "PRÓPRIOS"};
const Lista kBancos{"001", "104", "237"};
const Lista kAgencias{"1234-5", "0987", "3344-X"};

// Units (UG): 1, 2 and 4 (without name) in TABEMPRESA, 3 not.
const int kUnidades[] = {1, 1, 1, 2, 3, 4};
const char* const kEntidade = "PREFEITURA MUNICIPAL DE SÃO JOÃO";
// Keys no row has.
const int kFichaInexistente = 999;
const int kEmpenhoInexistente = 9999;
const char* const kContaInexistente = "999901";

const int kFichas = 24;
// Rows with fixed shapes among the drawn ones.
const int kFichaAplicada = 1;          // modality 90
const int kFichaSemClassificacao = 2;  // function, subfunction, category and modality null
const int kPrimeiraFichaExcluida = 3;  // then one of each modality in kModalidadesExcluidas
const int kEmpenhoSemClassificacao = 3;
const int kEmpenhoSoAnterior = 4;  // former category and programme only
const int kEmpenhos = 24;
const int kContasBancarias = 10;
// The first drawn posting of the shapes with nulls (after those at the cuts).
const std::size_t kPrimeiraFormaNula = 10;

// ---------------------------------------------------------------------------
// Profiles of posting: the values each kind of line of the layouts reads.

struct Perfil {
    Lista contas{};
    Lista contasVizinhas{};
    Lista receitas{};  // revenue code prefixes; none: no revenue code
    Lista fontes{};
    Lista grupos{};  // none: the binding comes from the bank account
    Lista codigos{};
    Lista subfuncoes{};  // an expense, classified by function, subfunction and category
    std::vector<int> tipos{};
    bool banco = false;  // posted to a bank account (CONTA)
    int limpos = 1;      // first postings, walking the lists in step
};

const Lista kFontesProprias{"01", "03", "04"};
const Lista kFontesFundeb{"02", "05"};

Perfil receita(const Lista& codigos, const Lista& fontes, const Lista& grupos, const Lista& vinculos, int limpos,
               const Lista& contas = kContasReceita) {
    return {contas, kContasReceitaVizinhas, codigos, fontes, grupos, vinculos, {}, {10}, false, limpos};
}

Perfil despesa(const Lista& fontes, const Lista& grupos, const Lista& vinculos, const Lista& subfuncoes, int limpos) {
    return {kContasDespesa, kContasDespesaVizinhas, {}, fontes, grupos, vinculos, subfuncoes, {10}, false, limpos};
}

const std::vector<Perfil>& perfis() {
    static const std::vector<Perfil> tabela{
        // Quadro 1: tax revenue, transfers, and the deductions that form FUNDEB.
        receita(kImpostos, kFontesProprias, {"100", "000"}, {"001"}, 3),
        receita(kDividaAtiva, kFontesProprias, {"100"}, {"001"}, 3),
        receita(kJurosMultas, kFontesProprias, {"100"}, {"001"}, 3),
        receita(kTransferenciasFederais, {"01"}, {"100"}, {"001"}, 3),
        receita(kTransferenciasEstaduais, {"01"}, {"100"}, {"001"}, 3),
        receita(junta({&kTransferenciasFederais, &kTransferenciasEstaduais}), {"01"}, {"100"}, {"001"}, 6,
                kContasDeducao),
        // Quadro 2 block 1: transfers (A, B, C) and financial income.
        receita(kTransferenciasVinculadas, {"02", "05", "06"}, kGruposTransferencias, {"001", "002"}, 5),
        receita(kSalarioEducacao, {"07"}, {"203"}, {"001"}, 2),
        receita(kTransporteEstadual, kFontesFundeb, {"204", "205", "206"}, {"001"}, 3),
        receita(kRendimentos, {"01", "02", "05", "07"}, {"200", "201", "211", "220", "221", "241", "253", "280"},
                {"001"}, 4),
        // Quadro 2 block 2: FUNDEB transfers and income.
        receita(kTransferenciasFundeb, kFontesFundeb, {"261", "262", "271", "272", "273", "274", "260"},
                {"001", "002", "003"}, 4),
        receita(kRendimentosFundeb, kFontesFundeb, {"261", "271", "272"}, {"001"}, 2),
        // Quadro 2 block 3: the Union complementation by kind, with and without its binding.
        receita(kComplementacaoVAAF, {"02", "05", "07"}, {"263"}, {"001", "000"}, 2),
        receita(kComplementacaoVAAT, {"02", "05", "07"}, {"263"}, {"002", "000"}, 2),
        receita(kComplementacaoVAAR, {"02", "05", "07"}, {"263"}, {"003", "000"}, 2),
        receita(kComplementacaoETI, {"02", "05", "07"}, {"263"}, {"004", "000"}, 2),
        // Quadro 6's gains and Quadro 5.1's FUNDEF income, from Quadro 2's financial income.
        receita(kRendimentos, {"01"}, {"211", "241", "221"}, {"001"}, 3, {"621210100"}),
        receita(kRendimentos, kFontesFundeb, {"253"}, {"001"}, 1, {"621200000"}),
        // Quadro 3, read by Quadros 5 (FUNDEB), 5.1 (FUNDEF) and 6 (own resources).
        despesa(kFontesFundeb, {"261", "271", "272"}, {"001", "003", "002"}, {"361", "365", "366", "367", "368", "122"},
                8),
        despesa(kFontesFundeb, {"260", "262", "263", "273", "274"}, {"002", "003", "702", "703", "001"},
                {"361", "365", "122", "781", "782", "783", "784", "785"}, 8),
        despesa(kFontesFundeb, {"250", "251", "252", "253"}, {"001"}, {"361"}, 6),
        despesa(kFontesProprias, {"200", "210", "211", "212", "213", "240", "241", "312", "112", "113"},
                {"001", "002", "010"}, {"365", "367", "122", "366", "368", "781"}, 8),
        despesa(kFontesProprias, {"200", "220", "221", "312", "112", "113"}, {"001", "003", "005"},
                {"361", "366", "368", "367", "122", "782"}, 6),
        despesa({"01", "02", "07", "08"}, {"800", "801", "900", "901", "230", "280"}, {"001"},
                {"122", "128", "306", "783", "784", "785", "362", "364"}, 6),
        // Quadro 4 block 1: cash, banks and investments, bound by the posting
        // or by its bank account; binding 200/003 is left out of the banks.
        {.contas = kContasCaixaBancos,
         .contasVizinhas = kContasBancosVizinhas,
         .fontes = {"01", "02"},
         .grupos = {"261", "220", "210", "240", "251", "262"},
         .codigos = {"001", "002"},
         .tipos = {1, 10, 2, 20, 3},
         .banco = true,
         .limpos = 11},
        {.contas = {"111110200", "111115002"},
         .contasVizinhas = kContasBancosVizinhas,
         .fontes = {"01"},
         .tipos = {1, 10},
         .banco = true,
         .limpos = 2},
        {.contas = {"111110200"},
         .contasVizinhas = kContasBancosVizinhas,
         .fontes = {"01"},
         .grupos = {"200"},
         .codigos = {"003"},
         .tipos = {10},
         .banco = true},
        // Quadro 4 block 2: the resource controls of the exercise and of
        // earlier ones (the latter read by the consolidation too).
        {.contas = kContasControleExercicio,
         .contasVizinhas = kContasControleVizinhas,
         .fontes = {"01", "02", "03", "04", "05", "07", "08"},
         .grupos = {"200", "210", "220", "230", "240", "251", "261"},
         .codigos = {"001", "002"},
         .tipos = {1, 2, 10, 0},
         .limpos = 7},
        {.contas = kContasControleAnteriores,
         .contasVizinhas = kContasControleVizinhas,
         .fontes = kFontesAnteriores,
         .grupos = {"200", "210", "220", "230", "240", "250", "260", "263"},
         .codigos = {"001"},
         .tipos = {1, 10},
         .limpos = 7},
        // Catalogue Quadro 7: the transfers to education.
        {.contas = kContasRepasse,
         .contasVizinhas = kContasRepasseVizinhas,
         .fontes = {"01"},
         .grupos = {"220", "261", "200"},
         .codigos = {"001"},
         .tipos = {10, 20, 4, 32},
         .banco = true,
         .limpos = 3},
        // Quadro 5.1: the FUNDEF balance of earlier years (function 12 on the posting).
        {.contas = kContasFundef,
         .contasVizinhas = kContasFundefVizinhas,
         .fontes = kFontesFundeb,
         .grupos = {"250", "251", "252", "253"},
         .codigos = {"001"},
         .subfuncoes = {"361"},
         .tipos = {1, 2, 3, 0},
         .limpos = 4},
    };
    return tabela;
}

// Every account a clause names or comes close to: what a stray posting hits.
const Lista& todasAsContas() {
    static const Lista contas = junta(
        {&kContasReceita, &kContasDeducao, &kContasReceitaVizinhas, &kContasDespesa, &kContasDespesaVizinhas,
         &kContasCaixaBancos, &kContasBancosVizinhas, &kContasControleExercicio, &kContasControleAnteriores,
         &kContasControleVizinhas, &kContasRepasse, &kContasRepasseVizinhas, &kContasFundef, &kContasFundefVizinhas});
    return contas;
}

// ---------------------------------------------------------------------------
// Drawing.

class Sorteio {
public:
    explicit Sorteio(unsigned semente) : gerador_(semente) {}

    int inteiro(int minimo, int maximo) { return static_cast<int>(gerador_.between(minimo, maximo)); }
    bool chance(int porcento) { return inteiro(0, 99) < porcento; }

    template <typename Valores>
    const auto& de(const Valores& valores) {
        return valores[static_cast<std::size_t>(inteiro(0, static_cast<int>(std::size(valores)) - 1))];
    }

    // A value next to `valor`: one character short, its last digit changed,
    // or one digit longer (within the column's length). Digits stay digits.
    std::string vizinho(const std::string& valor, std::size_t comprimento) {
        std::string resultado = valor;
        const int forma = inteiro(0, 2);
        if (forma == 0 && resultado.size() > 1) {
            resultado.pop_back();
        } else if (forma == 1 || resultado.size() >= comprimento) {
            char& ultimo = resultado.back();
            if (ultimo >= '0' && ultimo <= '9') ultimo = static_cast<char>('0' + (ultimo - '0' + 1) % 10);
        } else {
            resultado += static_cast<char>('0' + inteiro(0, 9));
        }
        return resultado;
    }

    // A column of a drawn posting: mostly one of the profile's values; now
    // and then null, next to one, or any value the generators test. A
    // profile without values leaves the column mostly null.
    Variant coluna(const Lista& proprios, const Lista& universo, std::size_t comprimento) {
        const int r = inteiro(0, 99);
        if (proprios.empty()) return r < 88 ? Variant() : Variant(de(universo));
        if (r < 80) return Variant(de(proprios));
        if (r < 87) return Variant();
        if (r < 94) return Variant(vizinho(de(proprios), comprimento));
        return Variant(de(universo));
    }

    Variant talvez(int porcento, const Variant& valor) { return chance(porcento) ? valor : Variant(); }

    // The name of the `linha`-th row of a classifier table: the second has
    // none, others mostly one.
    Variant nome(int linha) { return linha == 1 ? Variant() : talvez(88, de(kNomes)); }

    // An amount with cents, from 0,01 to 50.000,00.
    Currency valor() { return Currency{static_cast<std::int64_t>(inteiro(1, 5000000)) * 100}; }

    Date dataEmJaneiro(int ano) { return {ano, 1, inteiro(1, 31)}; }
    Date dataNoExercicio() {
        const int r = inteiro(0, 99);
        if (r < 10) return de(kDatasNaFronteira);
        if (r < 22) return dataEmJaneiro(2026);
        if (r < 28) return dataEmJaneiro(2027);
        const int mes = inteiro(1, 12);
        return {2026, mes, inteiro(1, 28)};
    }

private:
    demo::DemoRandom gerador_;
};

// ---------------------------------------------------------------------------
// The rows, built in memory before any is inserted.

struct Ficha {  // DESDIS
    int ficha = 0;
    Variant funcao, subfuncao, categoria, modalidade;
};

struct Empenho {  // DESPES
    int pkemp = 0;
    Variant ficha, categoria, categoriaAnterior, programaAnterior;
};

struct ContaBancaria {  // DESCON
    std::string conta;
    Variant banco, agencia, recurso, grupo, codigo;
};

struct Lancamento {  // CONDIA_TCE
    Date data;
    std::string conta;
    int tipo = 10;
    Currency debito, credito;
    // Null where the suite's schema allows it (a posting without a date,
    // account, kind or amount); elsewhere the drawn value stands.
    bool semData = false, semConta = false, semTipo = false, semDebito = false, semCredito = false;
    Variant receita, fonte, grupo, codigo, unidade, contaBancaria, categoria, funcao, subfuncao, ficha, empenho;
};

class Municipio {
public:
    explicit Municipio(unsigned semente) : sorteio_(semente) {
        for (int f = 1; f <= kFichas; ++f) fichas_.push_back(novaFicha(f));
        for (int e = 1; e <= kEmpenhos; ++e) empenhos_.push_back(novoEmpenho(e));
        for (int c = 0; c < kContasBancarias; ++c) contas_.push_back(novaContaBancaria(c));
    }

    void lanca(int quantidade) {
        std::vector<const Perfil*> sorteaveis;  // a profile as often as it has first postings
        for (const Perfil& perfil : perfis()) {
            for (int i = 0; i < perfil.limpos && static_cast<int>(lancamentos_.size()) < quantidade; ++i)
                lancamentos_.push_back(limpo(perfil, static_cast<std::size_t>(i)));
            sorteaveis.insert(sorteaveis.end(), static_cast<std::size_t>(perfil.limpos), &perfil);
        }
        // A stray posting: any account and any value of each column.
        static const Perfil avulso{todasAsContas(), todasAsContas(), kReceitas, kFontes, kGrupos,
                                   kCodigos,        kSubfuncoes,     {},        false,   0};
        for (std::size_t ordem = 0; static_cast<int>(lancamentos_.size()) < quantidade; ++ordem) {
            const Perfil& perfil = sorteio_.chance(8) ? avulso : *sorteio_.de(sorteaveis);
            lancamentos_.push_back(sorteado(perfil, ordem));
        }
    }

    void grava(fb::Connection& conexao);

private:
    Ficha novaFicha(int numero) {
        Ficha f;
        f.ficha = numero;
        f.funcao = sorteio_.talvez(75, sorteio_.de(kFuncoes));
        f.subfuncao = sorteio_.talvez(75, sorteio_.de(kSubfuncoes));
        f.categoria = sorteio_.talvez(65, sorteio_.de(kCategorias));
        f.modalidade = sorteio_.talvez(85, sorteio_.de(kModalidades));
        // The first lines hold what a draw could miss: the applied modality
        // the first expense postings use, a line without classification, and
        // each modality the printed Quadro 3 leaves out.
        if (numero == kFichaAplicada) f.modalidade = 90;
        if (numero == kFichaSemClassificacao) f.funcao = f.subfuncao = f.categoria = f.modalidade = Variant();
        const int excluida = numero - kPrimeiraFichaExcluida;
        if (excluida >= 0 && excluida < static_cast<int>(std::size(kModalidadesExcluidas)))
            f.modalidade = kModalidadesExcluidas[excluida];
        return f;
    }

    Empenho novoEmpenho(int numero) {
        Empenho e;
        e.pkemp = numero;
        e.ficha = sorteio_.talvez(70, sorteio_.inteiro(1, kFichas));
        e.categoria = sorteio_.talvez(45, sorteio_.de(kCategorias));
        e.categoriaAnterior = sorteio_.talvez(60, sorteio_.de(kCategorias));
        e.programaAnterior = sorteio_.talvez(85, sorteio_.de(kProgramasAnteriores));
        // The first commitments have the short former programmes.
        if (numero <= static_cast<int>(std::size(kProgramasCurtos))) e.programaAnterior = kProgramasCurtos[numero - 1];
        if (numero == kEmpenhoSemClassificacao)
            e.ficha = e.categoria = e.categoriaAnterior = e.programaAnterior = Variant();
        if (numero == kEmpenhoSoAnterior) {
            e.categoria = Variant();
            e.categoriaAnterior = kCategoriasLimpas[1];
            e.programaAnterior = kProgramasAnteriores[0];
        }
        return e;
    }

    // The first five accounts have a binding with group and code, group
    // only, code only, none (and no bank, agency or resource either), and
    // 200/003; the rest any of these.
    ContaBancaria novaContaBancaria(int indice) {
        static const Lista grupos{"261", "220", "210", "251", "262", "240", "253"};
        static const Lista codigos{"001", "002", "003"};
        ContaBancaria c;
        c.conta = std::to_string(1001 + indice);
        c.banco = sorteio_.talvez(85, sorteio_.de(kBancos));
        c.agencia = sorteio_.talvez(85, sorteio_.de(kAgencias));
        c.recurso = sorteio_.talvez(85, sorteio_.de(kRecursosConta));
        const int forma = indice < 5 ? indice : sorteio_.inteiro(0, 4);
        if (forma == 4) {
            c.grupo = "200";
            c.codigo = "003";
            return c;
        }
        if (forma == 0 || forma == 1) c.grupo = sorteio_.de(grupos);
        if (forma == 0 || forma == 2) c.codigo = sorteio_.de(codigos);
        if (indice == 3) c.banco = c.agencia = c.recurso = Variant();
        return c;
    }

    // A budget line whose modality the printed Quadro 3 keeps.
    Variant fichaAplicada(std::size_t indice) const {
        std::vector<int> aplicadas;
        for (const Ficha& f : fichas_)
            for (int m : kModalidadesAplicadas)
                if (f.modalidade == Variant(m)) aplicadas.push_back(f.ficha);
        return aplicadas[indice % aplicadas.size()];
    }

    // A revenue code: the prefix as it is, or extended with digits up to 13.
    Variant codigoReceita(const Variant& prefixo) {
        if (prefixo.isNull()) return prefixo;
        std::string codigo = prefixo.asString();
        const int r = sorteio_.inteiro(0, 99);
        const std::size_t comprimento = r < 40   ? 0
                                        : r < 65 ? 8
                                        : r < 88 ? 10
                                                 : static_cast<std::size_t>(sorteio_.inteiro(11, 13));
        while (codigo.size() < comprimento) codigo += sorteio_.chance(70) ? '0' : '1';
        return codigo;
    }

    Lancamento limpo(const Perfil& perfil, std::size_t i) {
        const auto emPasso = [i](const Lista& lista) {
            return lista.empty() ? Variant() : Variant(lista[i % lista.size()]);
        };
        Lancamento l;
        l.data = sorteio_.dataEmJaneiro(2026);
        l.conta = perfil.contas[i % perfil.contas.size()];
        l.tipo = perfil.tipos[i % perfil.tipos.size()];
        const Currency valor = sorteio_.valor();
        (sorteio_.chance(50) ? l.debito : l.credito) = valor;
        l.receita = codigoReceita(emPasso(perfil.receitas));
        l.fonte = emPasso(perfil.fontes);
        l.grupo = emPasso(perfil.grupos);
        l.codigo = emPasso(perfil.codigos);
        l.unidade = 1 + static_cast<int>(i % 2);
        if (perfil.banco) l.contaBancaria = contas_[i % contas_.size()].conta;
        if (!perfil.subfuncoes.empty()) {
            l.funcao = "12";
            l.subfuncao = emPasso(perfil.subfuncoes);
            l.categoria = emPasso(kCategoriasLimpas);
            l.ficha = fichaAplicada(i);
        }
        return l;
    }

    Lancamento sorteado(const Perfil& perfil, std::size_t ordem) {
        Lancamento l;
        l.data = sorteio_.dataNoExercicio();
        const int r = sorteio_.inteiro(0, 99);
        l.conta = r < 85   ? sorteio_.de(perfil.contas)
                  : r < 95 ? sorteio_.de(perfil.contasVizinhas)
                           : sorteio_.vizinho(sorteio_.de(perfil.contas), 15);
        l.tipo = tipoSorteado(perfil);
        valores(l);
        l.receita = codigoReceita(sorteio_.coluna(perfil.receitas, kReceitas, 13));
        l.fonte = sorteio_.coluna(perfil.fontes, kFontes, 3);
        l.grupo = sorteio_.coluna(perfil.grupos, kGrupos, 3);
        l.codigo = sorteio_.coluna(perfil.codigos, kCodigos, 3);
        l.unidade = sorteio_.talvez(88, sorteio_.de(kUnidades));
        const int c = sorteio_.inteiro(0, 99);
        const int comConta = perfil.banco ? 75 : 8;
        if (c < comConta)
            l.contaBancaria = sorteio_.de(contas_).conta;
        else if (c < comConta + 8)
            l.contaBancaria = kContaInexistente;
        // Expenses mostly, other postings now and then, carry a budget classification.
        if (sorteio_.chance(perfil.subfuncoes.empty() ? 12 : 92)) classifica(l, perfil);
        comBrancos(l);
        l.semData = sorteio_.chance(2);
        l.semConta = sorteio_.chance(1);
        l.semTipo = sorteio_.chance(1);
        l.semDebito = sorteio_.chance(3);
        l.semCredito = sorteio_.chance(3);
        formaInicial(l, ordem);
        return l;
    }

    // Codes with a trailing blank now and then, where the column has room:
    // the database compares them as the bare code, LIKE does not.
    void comBrancos(Lancamento& l) {
        const auto talvezComBranco = [this](Variant& codigo, std::size_t comprimento) {
            if (codigo.isNull() || codigo.asString().size() >= comprimento || !sorteio_.chance(6)) return;
            codigo = codigo.asString() + " ";
        };
        talvezComBranco(l.receita, 13);
        talvezComBranco(l.fonte, 3);
        talvezComBranco(l.grupo, 3);
        talvezComBranco(l.codigo, 3);
        talvezComBranco(l.categoria, 13);
        talvezComBranco(l.funcao, 2);
        talvezComBranco(l.subfuncao, 3);
    }

    // The first drawn postings take the shapes a draw could miss: the days
    // at the cuts, the kinds at the limits, the budget classification only
    // through the commitment's former fields and through nothing, a binding
    // group one character short, a revenue code one digit short.
    static void formaInicial(Lancamento& l, std::size_t ordem) {
        if (ordem < std::size(kDatasNaFronteira)) l.data = kDatasNaFronteira[ordem];
        if (ordem < std::size(kTiposNaFronteira)) l.tipo = kTiposNaFronteira[ordem];
        if (ordem == 0 || ordem == 1) {
            l.ficha = kFichaSemClassificacao;
            l.empenho = ordem == 0 ? kEmpenhoSoAnterior : kEmpenhoSemClassificacao;
            l.categoria = l.funcao = l.subfuncao = Variant();
        }
        if (ordem == 2) l.grupo = "26";  // '263' one character short
        if (ordem == 3) l.receita = kReceitaVizinhaVAAF;
        // Then one posting without each value the suite's schema may leave
        // null, a FUNDEB source with a trailing blank, and codes that are no
        // number.
        l.semData = l.semData || ordem == kPrimeiraFormaNula;
        l.semConta = l.semConta || ordem == kPrimeiraFormaNula + 1;
        l.semTipo = l.semTipo || ordem == kPrimeiraFormaNula + 2;
        l.semDebito = l.semDebito || ordem == kPrimeiraFormaNula + 3;
        l.semCredito = l.semCredito || ordem == kPrimeiraFormaNula + 4;
        if (ordem == kPrimeiraFormaNula + 5) l.fonte = "02 ";
        // And classification codes that are no number.
        if (ordem == kPrimeiraFormaNula + 6) l.funcao = "1A";
        if (ordem == kPrimeiraFormaNula + 7) l.subfuncao = "";
    }

    int tipoSorteado(const Perfil& perfil) {
        const int r = sorteio_.inteiro(0, 99);
        if (r < 50 && !perfil.tipos.empty()) return sorteio_.de(perfil.tipos);
        if (r < 75) return sorteio_.de(kTiposNaFronteira);
        return sorteio_.inteiro(0, 40);
    }

    void valores(Lancamento& l) {
        const int r = sorteio_.inteiro(0, 99);
        if (r < 40)
            l.debito = sorteio_.valor();
        else if (r < 75)
            l.credito = sorteio_.valor();
        else if (r < 95) {
            l.debito = sorteio_.valor();
            l.credito = sorteio_.valor();
        }
    }

    // The posting's own classification in about half the cases; else what
    // its budget line and commitment give, through the COALESCE branches.
    // A third of them have a commitment of their own, as a municipality's
    // journal has about one for every few expense postings.
    void classifica(Lancamento& l, const Perfil& perfil) {
        l.ficha = referencia(kFichas, kFichaInexistente);
        l.empenho = referencia(kEmpenhos, kEmpenhoInexistente);
        if (sorteio_.chance(35)) {
            empenhos_.push_back(novoEmpenho(static_cast<int>(empenhos_.size()) + 1));
            l.empenho = empenhos_.back().pkemp;
        }
        if (sorteio_.chance(45)) l.funcao = sorteio_.coluna({"12"}, kFuncoes, 2);
        if (sorteio_.chance(45))
            l.subfuncao =
                sorteio_.coluna(perfil.subfuncoes.empty() ? kSubfuncoesEnsino : perfil.subfuncoes, kSubfuncoes, 3);
        if (sorteio_.chance(45)) l.categoria = sorteio_.coluna(kCategoriasCriterios, kCategorias, 13);
    }

    Variant referencia(int quantas, int inexistente) {
        const int r = sorteio_.inteiro(0, 99);
        if (r < 70) return sorteio_.inteiro(1, quantas);
        if (r < 80) return inexistente;
        return Variant();
    }

    void gravaClassificadores(fb::Connection& conexao);
    void gravaReceitas(fb::Connection& conexao);

    Sorteio sorteio_;
    std::vector<Ficha> fichas_;
    std::vector<Empenho> empenhos_;
    std::vector<ContaBancaria> contas_;
    std::vector<Lancamento> lancamentos_;
};

// ---------------------------------------------------------------------------
// Inserting.

// One INSERT prepared once, run for each row.
class Insercao {
public:
    Insercao(fb::Connection& conexao, const std::string& tabela, const Lista& colunas) {
        std::string nomes;
        std::string marcas;
        for (const std::string& coluna : colunas) {
            nomes += (nomes.empty() ? "" : ", ") + coluna;
            marcas += marcas.empty() ? "?" : ", ?";
        }
        comando_ = conexao.prepare("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")");
    }
    void operator()(const std::vector<Variant>& valores) { comando_->execute(valores); }

private:
    std::unique_ptr<fb::PreparedStatement> comando_;
};

// Whether the journal's date may be null: the suite's schema, not ours.
bool diarioAceitaNulos(fb::Connection& conexao) {
    const fb::ResultSet campo = conexao.query(
        "SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS "
        "WHERE RDB$RELATION_NAME = 'CONDIA_TCE' AND RDB$FIELD_NAME = 'DATAE'");
    return !campo.empty() && campo.rows[0][0].asInt() == 0;
}

// "1112500100" -> "1112.50.01.00": the mask whose digits CODRENUMERO holds.
std::string codigoMascarado(const std::string& digitos) {
    return digitos.substr(0, 4) + "." + digitos.substr(4, 2) + "." + digitos.substr(6, 2) + "." + digitos.substr(8, 2);
}

void Municipio::gravaReceitas(fb::Connection& conexao) {
    // The journal's codes up to 10 digits, completed with zeros as the
    // module looks them up; most have a row.
    std::set<std::string> completos;
    for (const Lancamento& l : lancamentos_) {
        if (l.receita.isNull() || l.receita.asString().size() > 10) continue;
        const std::string codigo = l.receita.asString();
        completos.insert(codigo + std::string(10 - codigo.size(), '0'));
    }
    Insercao rectab(conexao, "RECTAB", {"PK_RECTAB", "CODRE", "CODRENUMERO", "NOMRE"});
    int linhas = 0;
    for (const std::string& completo : completos) {
        if (!sorteio_.chance(80)) continue;
        const Variant nome = sorteio_.nome(linhas);
        rectab({++linhas, codigoMascarado(completo), completo, nome});
    }
}

// A row of each value the table's chance lets in, with its name.
void gravaNomeados(Sorteio& sorteio, Insercao& insercao, const std::vector<Lista>& chaves, int porcento) {
    int linhas = 0;
    for (const Lista& chave : chaves) {
        if (!sorteio.chance(porcento)) continue;
        std::vector<Variant> valores(chave.begin(), chave.end());
        valores.push_back(sorteio.nome(linhas++));
        insercao(valores);
    }
}

std::vector<Lista> chavesDe(const Lista& valores) {
    std::vector<Lista> chaves;
    for (const std::string& valor : valores) chaves.push_back({valor});
    return chaves;
}

void Municipio::gravaClassificadores(fb::Connection& conexao) {
    Insercao fongrupo(conexao, "FONGRUPO", {"FONGRUPO", "FONGRUPODESC"});
    gravaNomeados(sorteio_, fongrupo, chavesDe(junta({&kFontesExercicio, &kFontesAnteriores})), 85);

    std::vector<Lista> vinculos;
    for (const std::string& grupo : kGrupos)
        for (const std::string& codigo : kCodigosVinculo) vinculos.push_back({grupo, codigo});
    Insercao vincodigo(conexao, "VINCODIGO", {"VINGRUPO", "VINCODIGO", "VINCODIGONOME"});
    gravaNomeados(sorteio_, vincodigo, vinculos, 35);

    Insercao tabcatec(conexao, "TABCATEC", {"CATEC", "NOME"});
    gravaNomeados(sorteio_, tabcatec, chavesDe(kCategorias), 80);

    Insercao tabsubfuncao(conexao, "TABSUBFUNCAO", {"SUBFUNCAO", "NOME"});
    gravaNomeados(sorteio_, tabsubfuncao, chavesDe(kSubfuncoes), 80);

    Insercao desdis(conexao, "DESDIS", {"FICHA", "FUNCAO", "SUBFUNCAO", "CATEC", "MODALIDADE"});
    for (const Ficha& f : fichas_) desdis({f.ficha, f.funcao, f.subfuncao, f.categoria, f.modalidade});

    Insercao despes(conexao, "DESPES", {"PKEMP", "FICHA", "CATEC", "CATEC_ANT", "CFPRO_ANT"});
    for (const Empenho& e : empenhos_) despes({e.pkemp, e.ficha, e.categoria, e.categoriaAnterior, e.programaAnterior});

    Insercao descon(conexao, "DESCON", {"CONTA", "BANCO", "AGENCIA", "RECUR", "VINGRUPO", "VINCODIGO"});
    for (const ContaBancaria& c : contas_) descon({c.conta, c.banco, c.agencia, c.recurso, c.grupo, c.codigo});
}

void Municipio::grava(fb::Connection& conexao) {
    Insercao(conexao, "CADCLI",
             {"PK_CADCLI", "EMPRESA", "CLNT1", "MEXER"})({1, 1, kEntidade, kExercicioDiarioAleatorio});
    Insercao tabempresa(conexao, "TABEMPRESA", {"EMPRESA", "NOME", "ADM"});
    tabempresa({1, kEntidade, "D"});
    tabempresa({2, "FUNDO MUNICIPAL DE EDUCAÇÃO", "I"});
    tabempresa({4, Variant(), Variant()});

    gravaClassificadores(conexao);
    gravaReceitas(conexao);

    const bool anulavel = diarioAceitaNulos(conexao);
    const auto ouNulo = [anulavel](bool nulo, const Variant& valor) { return nulo && anulavel ? Variant() : valor; };
    Insercao condia(conexao, "CONDIA_TCE",
                    {"PK_CONDIA_TCE", "DATAE", "BALCO", "IE", "DEBIT", "CREDI", "CODRE", "FONGRUPO", "VINGRUPO",
                     "VINCODIGO", "UG", "CONTA", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FICHA_DES", "PKEMP"});
    long long chave = 0;
    for (const Lancamento& l : lancamentos_)
        condia({++chave, ouNulo(l.semData, l.data), ouNulo(l.semConta, l.conta), ouNulo(l.semTipo, l.tipo),
                ouNulo(l.semDebito, l.debito), ouNulo(l.semCredito, l.credito), l.receita, l.fonte, l.grupo, l.codigo,
                l.unidade, l.contaBancaria, l.categoria, l.funcao, l.subfuncao, l.ficha, l.empenho});
}

}  // namespace

void PreencheDiarioAleatorio(fb::Connection& conexao, unsigned semente, int lancamentos) {
    Municipio municipio(semente);
    municipio.lanca(lancamentos);
    conexao.startTransaction();
    try {
        municipio.grava(conexao);
        conexao.commit();
    } catch (...) {
        conexao.rollback();
        throw;
    }
}

}  // namespace vestrana::test
