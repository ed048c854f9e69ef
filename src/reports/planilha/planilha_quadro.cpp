/*
 * Turns a printed report into an XLSX workbook through libxlsxwriter. GravaPlanilha takes the
 * tables from TabelasDaPlanilha and hands each one to escreveFolha, which writes the header lines,
 * the column heads and then one row per record, cell by cell through escreveCelula. Values of
 * non-numeric fields pass through NumeroDoTexto, so an amount already formatted as text still
 * lands as a number. The formats belong to the open workbook and are shared by its sheets. The
 * library writes the file when the workbook is closed, so the copy to the final path has to come
 * after that.
 */
#include "reports/planilha/planilha_quadro.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <locale.h>
#include <xlsxwriter.h>

#include "base/atomic_file.h"
#include "base/display_mask.h"
#include "base/errors.h"
#include "base/funcoes.h"
#include "base/texto_decimal.h"
#include "dataset/dataset.h"
#include "reports/planilha/colunas_planilha.h"

namespace vestrana::report {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFormatoValor = "#,##0.00";
// The quoted percent sign is plain text. A bare one would make the spreadsheet multiply by 100,
// and 25 would show as 2500.00%.
constexpr const char* kFormatoPercentual = "0.00\" %\"";

// Pointers owned by the workbook that created them; workbook_close frees them, so none may be used
// after it.
struct Formatos {
    lxw_format* titulo;
    lxw_format* cabeca;
    lxw_format* valor;
    lxw_format* percentual;
};

Formatos criaFormatos(lxw_workbook* livro) {
    Formatos f{workbook_add_format(livro), workbook_add_format(livro), workbook_add_format(livro),
               workbook_add_format(livro)};
    format_set_bold(f.titulo);
    format_set_bold(f.cabeca);
    format_set_text_wrap(f.cabeca);
    format_set_align(f.cabeca, LXW_ALIGN_CENTER);
    format_set_align(f.cabeca, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bottom(f.cabeca, LXW_BORDER_THIN);
    format_set_num_format(f.valor, kFormatoValor);
    format_set_num_format(f.percentual, kFormatoPercentual);
    return f;
}

bool campoNumerico(FieldType tipo) {
    return tipo == FieldType::Integer || tipo == FieldType::LargeInt || tipo == FieldType::Double ||
           tipo == FieldType::Currency;
}

bool campoInteiro(FieldType tipo) { return tipo == FieldType::Integer || tipo == FieldType::LargeInt; }

std::string semBrancosAoFim(std::string texto) {
    // For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole
    // text is erased.
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

// A sheet's name: at most 31 characters, none of those a workbook refuses.
std::string nomeDaFolha(const std::string& nome) {
    std::string saida;
    for (char c : nome) saida += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
    return saida.substr(0, 31);
}

// A null value, or a text that is empty once trimmed, leaves the cell unwritten rather than
// holding a zero or an empty string.
void escreveCelula(lxw_worksheet* folha, lxw_row_t linha, lxw_col_t coluna, const FieldDef& campo,
                   const ColunaPlanilha& formato, const Variant& valor, const Formatos& f) {
    if (valor.isNull()) return;
    const bool percentual = formato.mascara.find('%') != std::string::npos;
    if (campoNumerico(campo.type)) {
        // Integers go out unrounded in the general format. Other numeric fields are rounded in the
        // stored value too, not just in the display: 1234.567 is stored as 1234.57, so a copied
        // figure carries no hidden decimals.
        lxw_format* estilo = campoInteiro(campo.type) ? nullptr : (percentual ? f.percentual : f.valor);
        // Amounts and percentages as printed, to the cent.
        worksheet_write_number(folha, linha, coluna, estilo ? Arredonda(2, valor.asDouble()) : valor.asDouble(), estilo);
        return;
    }
    const std::string texto = semBrancosAoFim(valor.asString());
    double numero = 0;
    bool textoPercentual = false;
    // Here the text's own % sign picks the format, not the column's mask, so one column can mix
    // amounts and percentages.
    if (NumeroDoTexto(texto, numero, textoPercentual))
        worksheet_write_number(folha, linha, coluna, numero, textoPercentual ? f.percentual : f.valor);
    else if (!texto.empty())
        worksheet_write_string(folha, linha, coluna, texto.c_str(), nullptr);
}

void escreveFolha(lxw_workbook* livro, const TabelaPlanilha& tabela, const std::vector<std::string>& cabecalho,
                  const Formatos& f) {
    lxw_worksheet* folha = workbook_add_worksheet(livro, nomeDaFolha(tabela.dataSet->name()).c_str());
    worksheet_set_landscape(folha);
    worksheet_set_paper(folha, 9);  // A4
    // One page wide and, with 0, as many pages tall as the rows need.
    worksheet_fit_to_pages(folha, 1, 0);
    lxw_row_t linha = 0;
    for (const std::string& texto : cabecalho) worksheet_write_string(folha, linha++, 0, texto.c_str(), f.titulo);
    // Leaves a blank row before the heads: four header lines fill rows 0 to 3, the heads go to row
    // 5 and the data starts at row 6.
    ++linha;

    const Table dados = Table::snapshot(*tabela.dataSet);
    const auto& campos = tabela.dataSet->fieldDefs();
    std::vector<const FieldDef*> definicoes;
    for (lxw_col_t c = 0; c < tabela.colunas.size(); ++c) {
        const ColunaPlanilha& coluna = tabela.colunas[c];
        worksheet_write_string(folha, linha, c, coluna.cabeca.c_str(), f.cabeca);
        const FieldDef* definicao = nullptr;
        for (const FieldDef& campo : campos)
            if (campo.name == coluna.campo) definicao = &campo;
        if (!definicao) throw AppError("Campo " + coluna.campo + " inexistente em " + tabela.dataSet->name() + ".");
        // Keeps definicoes[c] in step with tabela.colunas[c]. The pointers lead into the dataset's
        // own field list, which must stay unchanged until the last row is written.
        definicoes.push_back(definicao);
        worksheet_set_column(folha, c, c, definicao->type == FieldType::String ? 60 : 18, nullptr);
    }
    // Heads of two printed lines wrap in a row tall enough for them.
    worksheet_set_row(folha, linha, 30, nullptr);
    worksheet_repeat_rows(folha, linha, linha);
    worksheet_freeze_panes(folha, linha + 1, 0);
    ++linha;

    for (int r = 0; r < dados.rowCount(); ++r, ++linha) {
        const Row fila(dados, r);
        for (lxw_col_t c = 0; c < tabela.colunas.size(); ++c) {
            const ColunaPlanilha& coluna = tabela.colunas[c];
            // Only this cell stays blank; the row is still written and counted.
            if (coluna.mostraNa && !coluna.mostraNa(fila)) continue;
            escreveCelula(folha, linha, c, *definicoes[c], coluna, fila.value(coluna.campo), f);
        }
    }
}

// The library writes numbers with the C library's printf, which follows
// LC_NUMERIC ("1234,5" under pt_BR, a broken file); this thread writes in
// the C locale while the object lives, the other threads keep theirs.
class NumerosEmC {
public:
    // newlocale changes LC_NUMERIC on a copy of the thread's current locale, so its other
    // categories stay as they were.
    NumerosEmC() : local_(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))) {
        if (local_) anterior_ = uselocale(local_);
    }
    ~NumerosEmC() {
        if (!local_) return;
        // The old locale goes back first, because freeing one that a thread still uses is
        // undefined. The object must therefore end on the thread that created it.
        uselocale(anterior_);
        freelocale(local_);
    }
    NumerosEmC(const NumerosEmC&) = delete;
    NumerosEmC& operator=(const NumerosEmC&) = delete;

private:
    locale_t local_;
    locale_t anterior_ = LC_GLOBAL_LOCALE;
};

std::string conteudo(const std::string& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace

// On false, numero keeps its earlier value, but percentual has already been set from the text's
// ending. A percentage comes back as printed: "25,00 %" gives 25, not 0.25.
bool NumeroDoTexto(const std::string& texto, double& numero, bool& percentual) {
    const NumberSeparators brasileiro;
    std::string_view resto(texto);
    percentual = resto.ends_with("%");
    if (percentual) resto.remove_suffix(1);
    while (resto.ends_with(" ")) resto.remove_suffix(1);
    std::string simples;
    if (resto.starts_with("-")) {
        simples += '-';
        resto.remove_prefix(1);
    }
    // Two decimals, as every mask of the print writes them.
    const std::size_t virgula = resto.find(brasileiro.decimal);
    // The separator and two decimals make three characters: in "0,50" the size is 4 and the comma
    // is at 1, so 4 - 1 = 3 passes, while "0,5" gives 2 and is refused.
    if (virgula == std::string_view::npos || resto.size() - virgula != 3) return false;
    // Digits, grouped by three or not grouped at all.
    const std::string_view inteira = resto.substr(0, virgula);
    const bool agrupado = inteira.find(brasileiro.thousands) != std::string_view::npos;
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t grupo = 0;
    bool primeiroGrupo = true;
    for (const char c : inteira) {
        if (c == brasileiro.thousands && agrupado) {
            // The first group may have one to three digits and each later one exactly three:
            // "1.234,56" passes, "1234.567,00" and ".123,00" do not.
            if (grupo == 0 || grupo > 3 || (!primeiroGrupo && grupo != 3)) return false;
            grupo = 0;
            primeiroGrupo = false;
            continue;
        }
        if (!digito(c)) return false;
        simples += c;
        ++grupo;
    }
    // The last group has no separator after it, so it is checked here. This refuses "1.23,00" and
    // also ",50", which has no whole part.
    if (grupo == 0 || (agrupado && grupo != 3)) return false;
    const std::string_view fracao = resto.substr(virgula + 1);
    if (!std::all_of(fracao.begin(), fracao.end(), digito)) return false;
    // simples holds only the sign and digits by now, so "-1.234,56" is read as "-1234.56".
    const std::optional<double> lido = LeDecimal(simples + "." + std::string(fracao));
    if (lido) numero = *lido;
    return lido.has_value();
}

void GravaPlanilha(const ReportLayout& relatorio, const std::vector<std::string>& cabecalho,
                   const std::string& arquivo) {
    // Built in a private folder beside the file, then put in place whole.
    StagingFolder rascunho(arquivo);
    // Has to live past workbook_close, where the library turns the stored numbers into text.
    const NumerosEmC numerosEmC;
    std::string pastaTemporaria = fs::path(rascunho.file()).parent_path().string();
    lxw_workbook_options opcoes{};
    opcoes.tmpdir = pastaTemporaria.data();
    lxw_workbook* livro = workbook_new_opt(rascunho.file().c_str(), &opcoes);
    if (!livro) throw AppError("Não foi possível criar a planilha " + arquivo + ".");
    const Formatos formatos = criaFormatos(livro);
    try {
        for (const TabelaPlanilha& tabela : TabelasDaPlanilha(relatorio)) escreveFolha(livro, tabela, cabecalho, formatos);
    } catch (...) {
        // Closing is what frees the workbook, its sheets and formats. The rethrow then skips the
        // final write, so `arquivo` is not touched.
        workbook_close(livro);
        throw;
    }
    if (const lxw_error erro = workbook_close(livro); erro != LXW_NO_ERROR)
        throw AppError("Não foi possível gravar a planilha " + arquivo + ".\n" + lxw_strerror(erro));
    WriteFileAtomically(arquivo, conteudo(rascunho.file()));
}

}  // namespace vestrana::report
