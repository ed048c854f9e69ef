// Every printed quadro on the demo municipality at year end, read back from
// the PDF: titles, column heads, a group sum against its rows, one band rule
// of each quadro, the page count, and every amount the datasets hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "base/display_mask.h"
#include "data/BaseDados.h"
#include "demo/demo_database.h"
#include "reports/modulos_relatorio.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/test_database.h"

namespace vestrana {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kValor = "#,0.00;-#,0.00";
constexpr const char* kSemSinal = "#,0.00;#,0.00";

int ocorrencias(const std::string& texto, const std::string& trecho) {
    int vezes = 0;
    for (std::size_t at = texto.find(trecho); at != std::string::npos; at = texto.find(trecho, at + 1)) ++vezes;
    return vezes;
}

// Sum of a field over the rows a condition accepts.
double soma(DataSet& cds, const std::string& campo, const std::function<bool(DataSet&)>& aceita = {}) {
    double total = 0;
    cds.forEach([&](DataSet& linha) {
        if (!aceita || aceita(linha)) total += linha.value(campo).asDouble();
    });
    return total;
}

std::function<bool(DataSet&)> campoIgual(const std::string& campo, const Variant& valor) {
    return [campo, valor](DataSet& linha) { return linha.value(campo) == valor; };
}

class QuadrosRelatorioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta = new test::TemporaryFolder("vestrana-relatorios");
        demo::CreateDemoDatabase({pasta->file("DEMO.FDB"), 2026, 20000, 1}, [](const std::string&) {});
    }
    static void TearDownTestSuite() {
        delete pasta;
        pasta = nullptr;
    }

    void SetUp() override {
        test::EnsureQtApp();
        params.database = pasta->file("DEMO.FDB");
        params.user = "SYSDBA";
        dm = std::make_unique<Tdm>(params, pasta->path() + "/", ui);
    }

    // Prints the quadro for the whole exercise and returns the PDF's text.
    std::string imprime(const std::string& numero) {
        modulo = CriaModuloRelatorio(*dm, numero, params.database);
        modulo->AcrescentaVersaoLeiaute(kVersaoLeiauteEnsino);  // as the period dialog does
        pdf = pasta->file("quadro-" + numero + ".pdf");
        modulo->destinoImpressao = [this](TdmQuadroEnsino& m) { m.ExportaPDF(pdf); };
        modulo->imprime({{2026, 1, 1}, {2026, 12, 31}, 0, "2026"}, true);
        return test::PdfText(pdf);
    }

    // The PDF again, from the datasets as they stand (after a test edits them).
    std::string reimprime() {
        modulo->ExportaPDF(pdf);
        return test::PdfText(pdf);
    }

    DataSet& cds(const std::string& nome) { return modulo->dataSets()[nome]; }

    // Sets a field of the first row a condition accepts.
    void altera(const std::string& nome, const std::function<bool(DataSet&)>& aceita, const std::string& campo,
                const Variant& valor) {
        DataSet& ds = cds(nome);
        for (ds.first(); !ds.eof(); ds.next())
            if (aceita(ds)) {
                ds.edit();
                ds.fieldByName(campo).setValue(valor);
                ds.post();
                return;
            }
        FAIL() << "no row of " << nome << " to change";
    }

    // Every non-zero amount of the quadro's datasets, as the layout prints
    // it, must be in the text; `mascara` gives a field's mask, empty for a
    // field the layout does not print on that row.
    void todosOsValoresImpressos(const std::string& texto,
                                 const std::function<std::string(const std::string&, const std::string&, DataSet&)>&
                                     mascara) {
        int conferidos = 0;
        for (const std::string& nome : modulo->quadro().dataSets) {
            DataSet& ds = cds(nome);
            ds.forEach([&](DataSet& linha) {
                for (const FieldDef& campo : linha.fieldDefs()) {
                    const Variant valor = linha.value(campo.name);
                    if (valor.isNull()) continue;
                    if (campo.type == FieldType::Double) {
                        const std::string m = mascara(nome, campo.name, linha);
                        if (valor.asDouble() == 0 || m.empty()) continue;
                        ++conferidos;
                        EXPECT_THAT(texto, HasSubstr(FormatFloat(m, valor.asDouble())))
                            << nome << "." << campo.name << " " << linha.value("TITULO").asString();
                    } else if (campo.name == "VALOR" && !valor.asString().empty() && valor.asString() != "0,00") {
                        ++conferidos;  // formatted by the generator
                        EXPECT_THAT(texto, HasSubstr(valor.asString())) << nome << " " << linha.value("TITULO").asString();
                    }
                }
            });
        }
        EXPECT_GT(conferidos, 0);
    }

    static std::string mascaraComum(const std::string&, const std::string& campo, DataSet&) {
        return campo.size() > 4 && campo.substr(campo.size() - 4) == "_PER" ? "0.00 %" : kValor;
    }

    static test::TemporaryFolder* pasta;
    fb::ConnectionParams params;
    test::ScriptedUi ui;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<TdmQuadroEnsino> modulo;
    std::string pdf;
};

test::TemporaryFolder* QuadrosRelatorioTest::pasta = nullptr;

// What every printed quadro shows: its annex and title in the header, its
// column heads, its footer caption with the page count.
struct Moldura {
    std::string numero;
    std::string anexo;
    std::string titulo;
    std::vector<std::string> cabecas;  // on one line, in this order
    std::string rodape;
    int paginas;
};

void PrintTo(const Moldura& moldura, std::ostream* os) { *os << "quadro " << moldura.numero; }

class MolduraTest : public QuadrosRelatorioTest, public ::testing::WithParamInterface<Moldura> {};

TEST_P(MolduraTest, HeaderColumnHeadsFooterAndPageCount) {
    const Moldura& m = GetParam();
    const std::string texto = imprime(m.numero);
    EXPECT_THAT(test::LineWith(texto, "PREFEITURA MUNICIPAL"), HasSubstr(m.anexo));
    EXPECT_THAT(test::LineWith(texto, "Praça"), HasSubstr("Período: 01/01/2026 até 31/12/2026"));
    EXPECT_THAT(texto, HasSubstr(m.titulo));
    const std::string cabecas = test::LineWith(texto, m.cabecas.front());
    std::size_t depois = 0;
    for (const std::string& cabeca : m.cabecas) {
        const std::size_t at = cabecas.find(cabeca, depois);
        EXPECT_NE(at, std::string::npos) << cabeca << " in: " << cabecas;
        if (at != std::string::npos) depois = at + cabeca.size();
    }
    EXPECT_THAT(texto, HasSubstr(m.rodape));
    const std::string ultima = "Página " + std::to_string(m.paginas) + " de " + std::to_string(m.paginas);
    EXPECT_THAT(texto, HasSubstr("Página 1 de " + std::to_string(m.paginas)));
    EXPECT_THAT(texto, HasSubstr(ultima));
    EXPECT_EQ(test::PdfInfo(pdf).at("Pages"), std::to_string(m.paginas));
}

INSTANTIATE_TEST_SUITE_P(
    Quadros, MolduraTest,
    ::testing::Values(
        Moldura{"2", "Anexo II", "Relatório das Receitas Vinculadas de Educação",
                {"Previsão Inicial", "Previsão Atualizada", "Arrecadação"},
                "Receitas Vinculadas de Educação - (Layout de acordo com Quadro 2 - AUDESP)", 3},
        Moldura{"3", "Anexo III", "Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e FUNDEB",
                {"Classificação Econômica", "Inicial", "Atualizada", "Empenhada", "Liquidada", "Paga"},
                "Despesas com Educação - (Layout de acordo com Quadro 3 - AUDESP)", 4},
        Moldura{"4", "Anexo IV", "Movimentação Financeira da Educação",
                {"Banco", "Agência", "Conta", "Nome", "Saldo D/", "Entradas", "Saídas", "Valor D/"},
                "Movimentação Financeira da Educação - (Layout de acordo com Quadro 4 - AUDESP)", 2},
        Moldura{"5", "Anexo V", "Aplicações com Recursos do FUNDEB",
                {"Dotação Atualizada", "Despesa Empenhada", "Despesa Liquidada", "Despesa Paga"},
                "Aplicação com Recursos do FUNDEB - (Layout de acordo com Quadro 5 - AUDESP)", 3},
        Moldura{"5.1", "Anexo V.1", "Saldo de Exercícios Anteriores",
                {"Dotação Atualizada", "Despesa Empenhada", "Despesa Liquidada", "Despesa Paga"},
                "Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores - (Layout de acordo com Quadro 5.1 "
                "- AUDESP)",
                2},
        Moldura{"6", "Anexo VI", "Aplicação dos Recursos Próprios em Ensino",
                {"Dotação Atualizada", "Despesa Empenhada", "Despesa Liquidada", "Despesa Paga"},
                "Aplicação dos Recursos Próprios em Ensino - (Layout de acordo com Quadro 6 - AUDESP)", 2},
        Moldura{"7", "Anexo VIII", "Cálculo Estimado do Repasse Decendial no Trimestre", {"Valor da Receita"},
                "Cálculo Estimado do Repasse Decendial no Trimestre", 1},
        Moldura{"8", "Anexo IX", "Quadro Resumo da Aplicação Em Educação",
                {"Empenhado", "%", "Liquidado", "%", "Pago", "%"},
                "Quadro Resumo da Aplicação Em Educação Receitas e Aplicações Mínimas - (Layout de acordo com Quadro 9 "
                "- AUDESP)",
                2}),
    [](const auto& info) {
        std::string nome = "Quadro" + info.param.numero;
        std::erase(nome, '.');
        return nome;
    });

TEST_F(QuadrosRelatorioTest, Quadro2BlockSumsAndTheComplementation) {
    const std::string texto = imprime("2");
    EXPECT_THAT(texto, HasSubstr("RECEITAS VINCULADAS (EXCETO FUNDEB)"));
    EXPECT_THAT(texto, HasSubstr("Receitas da Complementação do Fundeb (*)"));
    EXPECT_THAT(texto, HasSubstr("(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima."));
    // Each block's subtotal is the sum of its rows; the total, of all rows.
    const std::string subtotal = FormatFloat(kValor, soma(cds("cdsQ2"), "ACUMULADO", campoIgual("QUADRO", 1)));
    EXPECT_THAT(test::LineWith(texto, "SUBTOTAL DAS RECEITAS"), HasSubstr(subtotal));
    EXPECT_THAT(test::LineWith(texto, "TOTAL:"), HasSubstr(FormatFloat(kValor, soma(cds("cdsQ2"), "ACUMULADO"))));
    EXPECT_EQ(ocorrencias(texto, "SUBTOTAL DAS RECEITAS"), 2);
    // The complementation prints what was received and earned, not its forecasts.
    todosOsValoresImpressos(texto, [](const std::string& ds, const std::string& campo, DataSet&) {
        if (campo == "ACUMULADOF" && ds == "cdsQ2") return std::string();
        if (ds == "cdsFundeb" && campo.rfind("PREV_", 0) == 0) return std::string();
        return std::string(kValor);
    });
}

TEST_F(QuadrosRelatorioTest, Quadro3GroupSumsAndGreyBandOnAlternateRows) {
    const std::string texto = imprime("3");
    const std::string bloco1 = FormatFloat(kValor, soma(cds("cdsQ3"), "PAGO", campoIgual("QUADRO", 1)));
    EXPECT_THAT(test::LineWith(texto, "FUNÇÃO: 12 - EDUCAÇÃO / SUBFUNÇÕES TÍPICAS"), HasSubstr(bloco1));
    EXPECT_THAT(test::LineWith(texto, "TOTAL:"), HasSubstr(FormatFloat(kValor, soma(cds("cdsQ3"), "INICIAL"))));
    todosOsValoresImpressos(texto, mascaraComum);

    // One grey band behind every second detail row.
    int cinzas = 0;
    for (const auto& pagina : modulo->Documento().pages)
        for (const auto& item : pagina.items)
            if (const auto* caixa = std::get_if<report::RectItem>(&item))
                if (caixa->fill && caixa->fill->red == 233 && caixa->fill->green == 233) ++cinzas;
    EXPECT_EQ(cinzas, cds("cdsQ3").recordCount() / 2);
}

TEST_F(QuadrosRelatorioTest, Quadro4GroupSumsShowTheSignOfANegativeSum) {
    std::string texto = imprime("4");
    EXPECT_THAT(texto, HasSubstr("A) MOVIMENTAÇÃO BANCÁRIA"));
    EXPECT_THAT(texto, HasSubstr("B) MOVIMENTAÇÃO POR FONTE DE RECURSOS"));
    EXPECT_THAT(texto, HasSubstr("ÓRGÃOS DA ADMINISTRAÇÃO DIRETA"));
    todosOsValoresImpressos(texto, mascaraComum);

    // The CAIXA line alone in its group: a negative balance prints signed on
    // its row and in the sums of its group.
    altera("cdsQ4", campoIgual("TITULO", "CAIXA"), "SALDO", -4321.5);
    texto = reimprime();
    EXPECT_THAT(test::LineWith(texto, "CAIXA"), HasSubstr("-4.321,50"));
    const double bloco1 = soma(cds("cdsQ4"), "SALDO", campoIgual("QUADRO", 1));
    EXPECT_THAT(test::LineWith(texto, "TOTAL:"), HasSubstr(FormatFloat(kValor, bloco1)));
}

TEST_F(QuadrosRelatorioTest, Quadro5RevenueTotalsNotesAndVaat) {
    const std::string texto = imprime("5");
    const double receitas = soma(cds("cdsQ5A"), "VALOR2", campoIgual("GRUPO", "RECEITAS DO FUNDEB"));
    // The minimum-application rows get no total.
    EXPECT_EQ(ocorrencias(texto, "Total da Receita"), 1);
    EXPECT_THAT(test::LineWith(texto, "Total da Receita"), HasSubstr(FormatFloat(kValor, receitas)));
    // The notes follow the net expenses only.
    EXPECT_EQ(ocorrencias(texto, "*No percentual de aplicação dos profissionais"), 1);
    EXPECT_LT(texto.find("DESPESAS LÍQUIDAS"), texto.find("*No percentual de aplicação dos profissionais"));
    // The FUNDEB law, as the report's titles cite it.
    EXPECT_THAT(texto, HasSubstr("conforme Art. 26 da Lei 14.113/2020"));
    EXPECT_THAT(texto, HasSubstr("conforme § 3º do Art. 25 da Lei 14.113/2020"));
    EXPECT_THAT(texto, Not(HasSubstr("14.133")));
    // Only the deduction subgroups get a heading.
    for (const char* subgrupo : {"PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - exceto VAAR", "PROFISSIONAIS DA EDUCAÇÃO BÁSICA* - VAAR"})
        EXPECT_THAT(texto, HasSubstr(subgrupo));
    ASSERT_TRUE(modulo->dataSets().arrecadadoVAAT);
    const Variant vaat = modulo->dataSets().arrecadadoVAAT->valor;
    ASSERT_FALSE(vaat.isNull());
    EXPECT_THAT(test::LineWith(texto, "Total da Complementação da União VAAT arrecadado"),
                HasSubstr(FormatFloat("#,0.00", vaat.asDouble())));
    EXPECT_THAT(test::LineWith(texto, "Percentual mínimo de aplicação - Despesa de Capital"), HasSubstr("15%"));
    EXPECT_THAT(test::LineWith(texto, "Percentual mínimo de aplicação - Educação Infantil"), Not(HasSubstr("50%")));
    todosOsValoresImpressos(texto, mascaraComum);
}

TEST_F(QuadrosRelatorioTest, Quadro51PrintsEverySubgroupHeading) {
    const std::string texto = imprime("5.1");
    EXPECT_THAT(texto, HasSubstr("RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS"));
    EXPECT_THAT(texto, HasSubstr("DESPESAS COM RECURSOS DO FUNDEF"));
    EXPECT_THAT(texto, HasSubstr("MAGISTÉRIO"));
    todosOsValoresImpressos(texto, mascaraComum);
}

TEST_F(QuadrosRelatorioTest, Quadro6HidesTheAppropriationOfDeductionsAndNetExpenses) {
    std::string texto = imprime("6");
    // The revenue side: subtotal of the three revenues, net revenue unsigned.
    const double subtotal = soma(cds("cdsQ6A"), "VALOR2", campoIgual("SUBGRUPO", "RECEITAS"));
    EXPECT_THAT(test::LineWith(texto, "Subtotal"), HasSubstr(FormatFloat(kValor, subtotal)));
    EXPECT_EQ(ocorrencias(texto, "Subtotal"), 1);
    EXPECT_THAT(test::LineWith(texto, "Receitas Líquidas"), HasSubstr(FormatFloat(kSemSinal, soma(cds("cdsQ6A"), "VALOR2"))));
    EXPECT_THAT(test::LineWith(texto, "Retenções ao FUNDEB"), Not(HasSubstr("-")));
    // The retained-FUNDEB row prints as its heading only.
    EXPECT_EQ(ocorrencias(texto, "FUNDEB RETIDO E NÃO APLICADO NO RETORNO"), 1);
    todosOsValoresImpressos(texto, [](const std::string& ds, const std::string& campo, DataSet& linha) {
        if (ds == "cdsQ6A") return std::string(kSemSinal);
        const std::string grupo = linha.value("GRUPO").asString();
        if ((campo == "DOTACAO" || campo == "DOTACAO_PER") && (grupo == "DEDUÇÕES" || grupo == "DESPESAS LÍQUIDAS"))
            return std::string();
        return mascaraComum(ds, campo, linha);
    });

    // An appropriation on a deduction row prints nowhere; on a total row it does.
    altera("cdsQ6C", campoIgual("GRUPO", "DEDUÇÕES"), "DOTACAO", 777777.77);
    altera("cdsQ6C", campoIgual("GRUPO", "DESPESAS TOTAIS"), "DOTACAO", 666666.66);
    texto = reimprime();
    EXPECT_THAT(texto, Not(HasSubstr("777.777,77")));
    EXPECT_THAT(texto, HasSubstr("666.666,66"));
}

TEST_F(QuadrosRelatorioTest, Quadro7IsPortrait) {
    const std::string texto = imprime("7");
    EXPECT_THAT(test::PdfInfo(pdf).at("Page size"), HasSubstr("595.28 x 841.89 pts"));
    // The unit at the right end of the title line; the version on a line of
    // its own under the footer text.
    EXPECT_THAT(test::LineWith(texto, "R$ 1"), HasSubstr("Cálculo Estimado do Repasse Decendial no Trimestre"));
    EXPECT_THAT(test::LineWith(texto, "Planilha Ensino - Versão 2025"), Not(HasSubstr("Cálculo Estimado")));
    todosOsValoresImpressos(texto, mascaraComum);
}

TEST_F(QuadrosRelatorioTest, Quadro8UpperHalfInTwoColumns) {
    const std::string texto = imprime("8");
    EXPECT_THAT(texto, HasSubstr("Receitas e Aplicações Mínimas"));
    todosOsValoresImpressos(texto, mascaraComum);
    // Rows up to SEQ 21 at the left, the others at the right.
    DataSet& esquerda = cds("cdsQ9A1");
    DataSet& direita = cds("cdsQ9A2");
    esquerda.first();
    direita.first();
    const std::string daEsquerda = esquerda.value("GRUPO").asString();
    const std::string daDireita = direita.value("GRUPO").asString();
    const double meio = 150 / 25.4 * 72;
    // The left half starts 18.8 mm into the page body.
    const double inicioEsquerda = (6.35 + 18.8) / 25.4 * 72;
    bool achouEsquerda = false, achouDireita = false;
    for (const test::PdfWord& palavra : test::PdfWords(pdf)) {
        if (palavra.page != 1) continue;
        if (daEsquerda.rfind(palavra.text, 0) == 0 && palavra.xMax < meio) {
            achouEsquerda = true;
            EXPECT_NEAR(palavra.xMin, inicioEsquerda, 1.0) << palavra.text;
        }
        if (daDireita.rfind(palavra.text, 0) == 0 && palavra.xMin > meio) achouDireita = true;
    }
    EXPECT_TRUE(achouEsquerda) << daEsquerda;
    EXPECT_TRUE(achouDireita) << daDireita;
}

// The module copies the upper half into a second dataset and shows rows up
// to SEQ 21 in the left column, the others in the right one, the same on
// every print.
TEST_F(QuadrosRelatorioTest, Quadro8SplitsTheUpperHalfOnEveryPrint) {
    imprime("8");
    modulo->imprime({{2026, 1, 1}, {2026, 12, 31}, 0, "2026"}, false);
    std::vector<int> seqEsquerda, seqDireita;
    cds("cdsQ9A1").forEach([&](DataSet& l) { seqEsquerda.push_back(l.value("SEQ").asInt()); });
    cds("cdsQ9A2").forEach([&](DataSet& l) { seqDireita.push_back(l.value("SEQ").asInt()); });
    ASSERT_FALSE(seqEsquerda.empty());
    ASSERT_FALSE(seqDireita.empty());
    EXPECT_TRUE(std::is_sorted(seqEsquerda.begin(), seqEsquerda.end()));
    EXPECT_LE(seqEsquerda.back(), 21);
    EXPECT_GT(seqDireita.front(), 21);
    cds("cdsQ9A1").setFiltered(false);
    EXPECT_EQ(cds("cdsQ9A1").recordCount(), static_cast<int>(seqEsquerda.size() + seqDireita.size()));
}

}  // namespace
}  // namespace vestrana
