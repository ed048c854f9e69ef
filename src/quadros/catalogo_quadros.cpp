/*
 * Holds the fixed catalogue of quadros and the named datasets their generators fill. Each entry
 * joins descriptive texts and dataset names with a lambda that calls the generators in the order
 * their results depend on. A caller finds an entry by index or number, builds a DataSetsDoQuadro
 * from its names and passes it to that lambda. The names in the entry and those the lambda asks
 * for must agree, or the lookup throws.
 */
#include "quadros/catalogo_quadros.h"

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "quadros/UClasseEnsinoQuadro1.h"
#include "quadros/UClasseEnsinoQuadro2.h"
#include "quadros/UClasseEnsinoQuadro3.h"
#include "quadros/UClasseEnsinoQuadro4.h"
#include "quadros/UClasseEnsinoQuadro5.h"
#include "quadros/UClasseEnsinoQuadro51.h"
#include "quadros/UClasseEnsinoQuadro6.h"
#include "quadros/UClasseEnsinoQuadro8.h"
#include "quadros/UClasseEnsinoQuadro9.h"

namespace vestrana {

// The vector keeps the order of the names, which the map alone would not promise. Each DataSet
// sits behind its own pointer.
DataSetsDoQuadro::DataSetsDoQuadro(const std::vector<std::string>& nomes) : nomes_(nomes) {
    for (const auto& nome : nomes) dataSets_[nome] = std::make_unique<DataSet>(nome);
}

DataSet& DataSetsDoQuadro::operator[](const std::string& nome) {
    const auto it = dataSets_.find(nome);
    // Unlike the map's own operator[], an unknown name throws instead of creating an entry.
    if (it == dataSets_.end()) throw AppError("Dataset inexistente: " + nome);
    return *it->second;
}

namespace {

// Derives the two composed texts from each description, so that they follow a change to its nome()
// or demonstrativo.
std::vector<QuadroDefinicao> comNomes(const std::vector<DescricaoQuadro>& linhas) {
    std::vector<QuadroDefinicao> catalogo;
    for (const DescricaoQuadro& linha : linhas)
        catalogo.push_back({linha, linha.nome() + "_ENSINO", linha.nome() + " - " + linha.demonstrativo});
    return catalogo;
}

}  // namespace

// Pads a one-digit whole part with a zero, so that text order matches number order: "5" gives
// "05", "5.1" gives "05.1", and "10" stays as it is.
std::string DescricaoQuadro::numeroNaLista() const {
    return numero.find('.') == 1 || numero.size() == 1 ? "0" + numero : numero;
}

// The pointers lead into this object, so the list must not outlive it. It is empty until a
// generator has set the value.
std::vector<std::pair<std::string, const ValorDoQuadro*>> DataSetsDoQuadro::valores() const {
    std::vector<std::pair<std::string, const ValorDoQuadro*>> lista;
    if (arrecadadoVAAT) lista.emplace_back(kArrecadadoVAAT, &*arrecadadoVAAT);
    return lista;
}

const std::vector<QuadroDefinicao>& CatalogoQuadros() {
    // Built on the first call and kept for the whole run, so references and pointers to its
    // entries stay valid. The number shown and the unit's number part ways near the end: "7" runs
    // TEnsinoQ8 and "8" runs TEnsinoQ9.
    static const std::vector<QuadroDefinicao> catalogo = comNomes({
        {"1", "TdmQuadroEnsino1", "RECEITAS DE IMPOSTOS",
         "Receitas de Impostos\r\nBase de Cálculo para Aplicação no Ensino", "::/IDH_Topic2130.htm", {"cdsQ1"}, true,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) { TEnsinoQ1::GeraQuadro(c, p, d["cdsQ1"]); }},
        {"2", "TdmQuadroEnsino2", "RECEITAS VINCULADAS", "Relatório das Receitas Vinculadas de Educação",
         "::/IDH_Topic10.htm", {"cdsQ2", "cdsFundeb"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) {
             TEnsinoQ2::GeraQuadro(c, p, d["cdsQ2"], "");
             TEnsinoQ2::GeraQuadro2(c, p, d["cdsFundeb"]);
         }},
        {"3", "TdmQuadroEnsino3", "DESPESAS ORÇAMENTÁRIAS",
         "Despesas com Educação\r\nDespesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF\r\ne FUNDEB do "
         "Exercício e de Exercícios Anteriores",
         "::/IDH_Topic20.htm", {"cdsQ3"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) { TEnsinoQ3::GeraQuadro(c, p, d["cdsQ3"], "3"); }},
        {"4", "TdmQuadroEnsino4", "MOVIMENTAÇÃO FINANCEIRA DA EDUCAÇÃO", "Movimentação Financeira da Educação",
         "::/IDH_Topic30.htm", {"cdsQ4"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) { TEnsinoQ4::GeraQuadro(c, p, d["cdsQ4"]); }},
        {"5", "TdmQuadroEnsino5", "APLICAÇÕES COM RECURSOS DO FUNDEB", "Aplicações com Recursos do FUNDEB",
         "::/IDH_Topic40.htm", {"cdsQ5A", "cdsQ5B", "cdsQ5C", "cdsQ5D", "cdsQ5E"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) {
             // The revenues returned by A feed C, so A must run first.
             const ReceitasFundeb receitas = TEnsinoQ5::GeraQuadroA(c, p, d["cdsQ5A"]);
             TEnsinoQ5::GeraQuadroB(c, p, d["cdsQ5B"]);
             TEnsinoQ5::GeraQuadroC(c, p, receitas, d["cdsQ5C"]);
             TEnsinoQ5::GeraQuadroD(c, p, d["cdsQ5D"]);
             TEnsinoQ5::GeraQuadroE(c, p, d["cdsQ5E"]);
             // A single amount rather than rows, so it travels beside the datasets and reaches
             // readers through valores().
             d.arrecadadoVAAT = TEnsinoQ5::ValorArrecadadoVAAT(c, p);
         }},
        {"5.1", "TdmQuadroEnsino51", "DESPESAS COM RECURSOS DO FUNDEF",
         "Aplicações com Recursos do FUNDEF\r\nSaldo de Exercícios Anteriores", "::/IDH_Topic50.htm",
         {"cdsQ51A", "cdsQ51B", "cdsQ51C"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) {
             // A chain: A's total goes into B, and C works from the results of both without
             // reading the database through the Calculo.
             const Montante totalAAplicar = TEnsinoQ51::GeraQuadroA(c, p, d["cdsQ51A"]);
             const Montante empenhadoLiquido = TEnsinoQ51::GeraQuadroB(c, p, totalAAplicar, d["cdsQ51B"]);
             TEnsinoQ51::GeraQuadroC(totalAAplicar, empenhadoLiquido, d["cdsQ51C"]);
         }},
        {"6", "TdmQuadroEnsino6", "APLICAÇÕES COM RECURSOS PRÓPRIOS", "Aplicação dos Recursos Próprios em Ensino",
         "::/IDH_Topic60.htm", {"cdsQ6A", "cdsQ6B", "cdsQ6C"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) {
             // B and C both start from the revenue A returns, so the three parts share one base.
             const ReceitaImpostos receita = TEnsinoQ6::GeraQuadroA(c, p, d["cdsQ6A"]);
             TEnsinoQ6::GeraQuadroB(receita, d["cdsQ6B"]);
             TEnsinoQ6::GeraQuadroC(c, p, receita, d["cdsQ6C"]);
         }},
        {"7", "TdmQuadroEnsino8", "CÁLCULO ESTIMADO DO REPASSE DECENDIAL",
         "Cálculo Estimado do Repasse Decendial no Trimestre", "", {"cdsQ8"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) { TEnsinoQ8::GeraQuadro(c, p, d["cdsQ8"]); }},
        {"8", "TdmQuadroEnsino9", "RESUMO DA APLICAÇÃO EM EDUCAÇÃO",
         "Quadro Resumo da Aplicação em Educação \r\nReceitas e Aplicações Mínimas", "::/IDH_Topic80.htm",
         {"cdsQ9A1", "cdsQ9A2", "cdsQ9B"}, false,
         [](const Calculo& c, const RunParameters& p, DataSetsDoQuadro& d) {
             // Must be assigned before the two calls below, which dereference it. Both halves are
             // written from this one value.
             d.figurasResumo = TEnsinoQ9::CalculaFiguras(c, p);
             TEnsinoQ9::GeraQuadroA(*d.figurasResumo, d["cdsQ9A1"]);
             TEnsinoQ9::GeraQuadroB(*d.figurasResumo, d["cdsQ9B"]);
         }},
    });
    return catalogo;
}

// The index is the zero-based position, not the number: 5 gives "5.1" and 8 gives "8", while -1 or
// 9 gives nullptr.
const QuadroDefinicao* QuadroDoCatalogo(int indice) {
    const auto& catalogo = CatalogoQuadros();
    return indice >= 0 && indice < static_cast<int>(catalogo.size()) ? &catalogo[static_cast<std::size_t>(indice)]
                                                                      : nullptr;
}

// The given joiner stands only before the last number: " e " yields "1, 2, 3, 4, 5, 5.1, 6, 7 e
// 8".
std::string NumerosDoCatalogo(const char* ultimaJuncao) {
    const auto& catalogo = CatalogoQuadros();
    std::string texto;
    for (std::size_t i = 0; i < catalogo.size(); ++i)
        texto += (i == 0 ? "" : i + 1 == catalogo.size() ? ultimaJuncao : ", ") + catalogo[i].numero;
    return texto;
}

// Compares the exact text, so "5.1" is found but the padded "05.1" of numeroNaLista is not.
const QuadroDefinicao& BuscaQuadro(const std::string& numero) {
    for (const auto& definicao : CatalogoQuadros())
        if (definicao.numero == numero) return definicao;
    throw AppError("Quadro inexistente: " + TextoParaMensagem(numero) + ". Os quadros são " + NumerosDoCatalogo(" e ") +
                   ".");
}

}  // namespace vestrana
