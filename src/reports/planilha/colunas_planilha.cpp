#include "reports/planilha/colunas_planilha.h"

#include <algorithm>
#include <limits>

namespace vestrana::report {

namespace {

struct Posicionado {
    RectMm caixa;  // from the band's left edge
    const Element* elemento;
};

// The elements of a container with their boxes from the band's edge
// (regions open up; a subreport stays one element).
void achata(const ElementContainer& conteiner, double dx, double dy, std::vector<Posicionado>& saida) {
    for (const auto& elemento : conteiner.elements()) {
        const RectMm caixa = elemento->box.translated(dx, dy);
        if (const auto* regiao = dynamic_cast<const Region*>(elemento.get()))
            achata(*regiao, caixa.x, caixa.y, saida);
        else
            saida.push_back({caixa, elemento.get()});
    }
}

std::vector<Posicionado> elementos(const Band& banda) {
    std::vector<Posicionado> saida;
    achata(banda, 0, 0, saida);
    return saida;
}

// A field of the band's own row (not one of another dataset, like the page
// header's entity name).
const DataText* campoDaLinha(const Element* elemento) {
    const auto* texto = dynamic_cast<const DataText*>(elemento);
    return texto && !texto->source ? texto : nullptr;
}

// Whether two boxes share most of the narrower one's width.
bool sobrepoe(const RectMm& a, const RectMm& b) {
    const double comum = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    return comum > 0.5 * std::min(a.width, b.width);
}

struct Cabeca {
    RectMm caixa;
    std::string texto;
};

// The fixed captions a band prints above the sums of its row: column
// heads. A caption beside the sums ("TOTAL") names a row, not a column.
void cabecasDe(const Band& banda, std::vector<Cabeca>& saida) {
    const auto todos = elementos(banda);
    double topoDasSomas = std::numeric_limits<double>::max();
    for (const auto& [caixa, elemento] : todos)
        if (dynamic_cast<const SumText*>(elemento)) topoDasSomas = std::min(topoDasSomas, caixa.y);
    for (const auto& [caixa, elemento] : todos) {
        const auto* rotulo = dynamic_cast<const Label*>(elemento);
        if (rotulo && !rotulo->captionOf && !rotulo->caption.empty() && caixa.bottom() <= topoDasSomas + 0.01)
            saida.push_back({caixa, rotulo->caption});
    }
}

// The heads the page header prints under the entity's block (whose texts
// come from the entity's row or from the print's values).
void cabecasDaPagina(const Band& cabecalho, std::vector<Cabeca>& saida) {
    const auto todos = elementos(cabecalho);
    double fimDaEntidade = 0;
    for (const auto& [caixa, elemento] : todos) {
        const auto* rotulo = dynamic_cast<const Label*>(elemento);
        const auto* texto = dynamic_cast<const DataText*>(elemento);
        if ((rotulo && rotulo->captionOf) || (texto && texto->source)) fimDaEntidade = std::max(fimDaEntidade, caixa.bottom());
    }
    for (const auto& [caixa, elemento] : todos) {
        const auto* rotulo = dynamic_cast<const Label*>(elemento);
        if (rotulo && !rotulo->captionOf && !rotulo->caption.empty() && caixa.y >= fimDaEntidade)
            saida.push_back({caixa, rotulo->caption});
    }
}

// Heads for the fields the print shows under no head of their own (the
// group headings' fields).
const std::pair<const char*, const char*> kCabecasDosCampos[] = {
    {"TITULO", "Discriminação"},     {"GRUPO", "Grupo"},
    {"SUBGRUPO", "Subgrupo"},        {"VINGRUPO", "Grupo do vínculo"},
    {"VINCODIGO", "Vínculo"},        {"VINCODIGONOME", "Nome do vínculo"},
    {"FONGRUPO", "Fonte"},           {"FONGRUPODESC", "Nome da fonte"},
    {"CODRE", "Receita"},            {"NOMRE", "Nome da receita"},
    {"FUNCAO", "Função"},            {"SUBFUNCAO", "Subfunção"},
    {"FUNCAONOME", "Nome da subfunção"}, {"CATEC", "Categoria econômica"},
    {"NOME", "Nome"},                {"UG", "Unidade gestora"},
    {"NOMEEMPRESA", "Entidade"},     {"BANCO", "Banco"},
    {"AGENCIA", "Agência"},          {"CONTA", "Conta"},
    {"CONTANOME", "Nome da conta"},  {"TIPO", "D/C"},
    {"TIPOANT", "D/C"},              {"COLUNA1", "Coluna"},
    {"COLUNA2", "Coluna"},           {"VALOR", "Valor"},
    {"VALOR1", "Valor"},             {"VALOR2", "Valor"},
};

std::string cabecaDoCampo(const std::string& campo) {
    for (const auto& [nome, cabeca] : kCabecasDosCampos)
        if (campo == nome) return cabeca;
    return campo;
}

// The heads printed over a column. A head covers the columns it lies over
// (most of the column, and a fair part of the head: not the narrow letter
// column its edge reaches), but not one more than twice as wide as itself (a
// centred group title over the whole width); a head over every column
// titles the table.
std::string cabecaSobre(std::size_t coluna, const std::vector<RectMm>& colunas, const std::vector<Cabeca>& cabecas,
                        const std::string& campo) {
    const auto cobre = [](const Cabeca& cabeca, const RectMm& caixa) {
        const double comum = std::min(cabeca.caixa.right(), caixa.right()) - std::max(cabeca.caixa.x, caixa.x);
        return sobrepoe(cabeca.caixa, caixa) && comum >= 0.25 * cabeca.caixa.width &&
               caixa.width <= 2 * cabeca.caixa.width;
    };
    std::vector<const Cabeca*> sobre;
    for (const Cabeca& cabeca : cabecas) {
        const auto quantas = std::count_if(colunas.begin(), colunas.end(),
                                           [&](const RectMm& outra) { return sobrepoe(cabeca.caixa, outra); });
        const bool titulo = colunas.size() > 1 && quantas == static_cast<std::ptrdiff_t>(colunas.size());
        if (!titulo && cobre(cabeca, colunas[coluna])) sobre.push_back(&cabeca);
    }
    std::stable_sort(sobre.begin(), sobre.end(), [](const Cabeca* a, const Cabeca* b) { return a->caixa.y < b->caixa.y; });
    std::string texto;
    for (const Cabeca* cabeca : sobre)
        if (texto.find(cabeca->texto) == std::string::npos) texto += (texto.empty() ? "" : " ") + cabeca->texto;
    return texto.empty() ? cabecaDoCampo(campo) : texto;
}

class Coletor {
public:
    std::vector<TabelaPlanilha> tabelas;

    explicit Coletor(const Band& cabecalhoDaPagina) : cabecalhoDaPagina_(cabecalhoDaPagina) {}

    void bandas(const BandSet& conjunto, DataSet& dataSet, bool principal = false) {
        // The tables printed before this one's rows: the title's and the group headings' subreports.
        subreports(conjunto.title);
        for (const auto& grupo : conjunto.groups()) subreports(grupo->header);
        std::vector<Cabeca> cabecas;
        if (principal) cabecasDaPagina(cabecalhoDaPagina_, cabecas);
        tabelas.push_back({&dataSet, colunas(conjunto, std::move(cabecas))});
        subreports(conjunto.detail);
        for (const auto& grupo : conjunto.groups()) subreports(grupo->footer);
        subreports(conjunto.summary);
    }

private:
    void subreports(const Band& banda) {
        for (const auto& [caixa, elemento] : elementos(banda))
            if (const auto* sub = dynamic_cast<const Subreport*>(elemento)) bandas(sub->bands, *sub->source);
    }

    const Band& cabecalhoDaPagina_;

    static std::vector<ColunaPlanilha> colunas(const BandSet& conjunto, std::vector<Cabeca> cabecas) {
        cabecasDe(conjunto.title, cabecas);
        for (const auto& grupo : conjunto.groups()) {
            cabecasDe(grupo->header, cabecas);
            cabecasDe(grupo->continuation, cabecas);
        }
        std::vector<Posicionado> campos;
        for (const auto& grupo : conjunto.groups())
            for (const Posicionado& p : elementos(grupo->header))
                if (campoDaLinha(p.elemento)) campos.push_back(p);
        // The group headings' fields sit under the detail's heads, not their own.
        const std::size_t primeiroDoDetalhe = campos.size();
        std::vector<Posicionado> detalhe;
        for (const Posicionado& p : elementos(conjunto.detail))
            if (campoDaLinha(p.elemento)) detalhe.push_back(p);
        std::stable_sort(detalhe.begin(), detalhe.end(),
                         [](const Posicionado& a, const Posicionado& b) { return a.caixa.x < b.caixa.x; });
        campos.insert(campos.end(), detalhe.begin(), detalhe.end());

        std::vector<RectMm> caixas;
        for (std::size_t i = primeiroDoDetalhe; i < campos.size(); ++i) caixas.push_back(campos[i].caixa);
        std::vector<ColunaPlanilha> saida;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            const DataText& texto = *campoDaLinha(campos[i].elemento);
            const auto repetida = std::find_if(saida.begin(), saida.end(),
                                               [&](const ColunaPlanilha& c) { return c.campo == texto.field; });
            if (repetida != saida.end()) continue;
            std::string cabeca = i < primeiroDoDetalhe
                                     ? cabecaDoCampo(texto.field)
                                     : cabecaSobre(i - primeiroDoDetalhe, caixas, cabecas, texto.field);
            // A lone "%" says what it is a percentage of: the column before it.
            if (cabeca == "%" && !saida.empty()) cabeca = saida.back().cabeca + " %";
            saida.push_back({texto.field, std::move(cabeca), texto.mask, texto.printWhen});
        }
        return saida;
    }
};

}  // namespace

std::vector<TabelaPlanilha> TabelasDaPlanilha(const ReportLayout& relatorio) {
    Coletor coletor(relatorio.pageHeader);
    coletor.bandas(relatorio.body, relatorio.mainDataSet(), true);
    return coletor.tabelas;
}

}  // namespace vestrana::report
