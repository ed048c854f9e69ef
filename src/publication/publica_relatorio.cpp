#include "publication/publica_relatorio.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>
#include <iterator>
#include <map>

#include "base/errors.h"
#include "base/funcoes.h"
#include "base/private_folder.h"
#include "base/texto_utf8.h"
#include "data/BaseDados.h"
#include "data/firebird/write_conflict.h"
#include "data/mostra_mensagem.h"
#include "logging/auditoria_alteracao.h"

namespace vestrana {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTabela = "TAB_TRANSP_WEB";
constexpr const char* kTabelaAuditoria = "LOG_DB";
constexpr int kTentativasGravacao = 3;
constexpr const char* kChave = "PK_TAB_TRANSP_WEB";
constexpr const char* kNumero = "CODIGO";

// A temporary file only this user can read (0600, in a folder of the user's
// alone made by mkdtemp), removed with its folder when the publication ends.
class PdfTemporario {
public:
    explicit PdfTemporario(const std::string& sigla) {
        pasta_ = MakePrivateTempFolder("vestrana-publicacao-");
        if (pasta_.empty())
            throw AppError("Relatório não publicado: não foi possível criar uma pasta temporária para o PDF em " +
                           fs::temp_directory_path().string() +
                           ". Verifique se há espaço livre no disco e se a pasta pode ser gravada, e publique de novo.");
        caminho_ = (fs::path(pasta_) / (sigla + ".PDF")).string();
        const int descritor = open(caminho_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descritor >= 0) close(descritor);
    }
    ~PdfTemporario() {
        std::error_code ignorado;
        fs::remove_all(pasta_, ignorado);
    }
    PdfTemporario(const PdfTemporario&) = delete;
    PdfTemporario& operator=(const PdfTemporario&) = delete;
    const std::string& caminho() const { return caminho_; }

private:
    std::string pasta_;
    std::string caminho_;
};

// The report as a PDF in `arquivo`; a failed write says what to do.
void Exporta(const ExportadorPDF& exporta, const std::string& arquivo) {
    try {
        exporta(arquivo);
    } catch (const AppError& erro) {
        throw AppError("Relatório não publicado: o PDF não pôde ser gerado na pasta temporária " +
                       fs::path(arquivo).parent_path().string() +
                       ". Verifique se há espaço livre no disco e publique de novo.\n" + erro.what());
    }
}

Bytes LePdf(const std::string& arquivo) {
    std::error_code erro;
    if (!fs::is_regular_file(arquivo, erro) || fs::file_size(arquivo, erro) == 0)
        throw AppError("O relatório não foi gerado em PDF (" + arquivo + "); nada foi publicado.");
    std::ifstream entrada(arquivo, std::ios::binary);
    return Bytes{std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>())};
}

// The columns a publication writes, in the order of the statement.
std::vector<std::pair<std::string, Variant>> ValoresEscritos(const DadosPublicacao& dados, Bytes pdf) {
    std::vector<std::pair<std::string, Variant>> valores = {
        {"EXERCICIO", dados.exercicio}, {"GRUPO", dados.grupo},         {"SUBGRUPO", dados.subgrupo},
        {"RELATORIO", dados.titulo},    {"CODIGOREL", dados.codigoRel},
    };
    if (!dados.item.empty()) valores.emplace_back("ITEM", dados.item);
    if (!dados.periodo.empty()) valores.emplace_back("PERIODO", dados.periodo);
    if (!dados.entidade.empty()) valores.emplace_back("ENTIDADE", dados.entidade);
    valores.emplace_back("PDF", std::move(pdf));
    return valores;
}

// A value longer than its column is refused, naming both, before anything
// is written: the engine would refuse the row with a text of its own.
void ConfereLarguras(const fb::ResultSet& tabela, const std::vector<std::pair<std::string, Variant>>& valores) {
    for (const auto& [coluna, valor] : valores) {
        const int indice = tabela.indexOf(coluna);
        if (indice < 0 || tabela.columns[indice].kind != fb::ColumnKind::Text) continue;
        const std::size_t largura = static_cast<std::size_t>(tabela.columns[indice].length);
        const std::size_t tamanho = ContaCaracteres(valor.asString());
        if (largura > 0 && tamanho > largura)
            throw AppError("Relatório não publicado: o valor de " + coluna + " (\"" + valor.asString() + "\") tem " +
                           std::to_string(tamanho) + " caracteres, e a coluna " + kTabela + "." + coluna +
                           " aceita " + std::to_string(largura) + ". Confira a configuração da entidade.");
    }
}

std::string Junta(const std::vector<std::string>& partes, const char* separador) {
    return fmt::format("{}", fmt::join(partes, separador));
}

ResultadoPublicacao GravaLinha(Tdm& dm, TdmLog* log, const DadosPublicacao& dados, Bytes pdf) {
    fb::Connection& conexao = dm.Conexao;
    auto escritos = ValoresEscritos(dados, std::move(pdf));
    ConfereLarguras(conexao.query("SELECT FIRST 0 * FROM TAB_TRANSP_WEB"), escritos);
    // The audit row goes in with the change; its table is reserved up front
    // (shared) so that every publisher takes its locks in the same order.
    conexao.startTransactionReserving({kTabela}, {kTabelaAuditoria});
    const fb::ResultSet atual = conexao.query(
        "SELECT * FROM TAB_TRANSP_WEB WHERE EXERCICIO=? AND ENTIDADE=? AND GRUPO=? AND SUBGRUPO=? AND CODIGOREL=? "
        "AND (PERIODO=? OR PERIODO IS NULL) " + dm.CADCLI->FiltraDB("", "AND"),
        {dados.exercicio, dados.entidade, dados.grupo, dados.subgrupo, dados.codigoRel, dados.periodo});
    const bool temChave = atual.indexOf(kChave) >= 0;
    std::vector<std::string> colunas;
    std::vector<Variant> parametros;
    for (const auto& [coluna, valor] : escritos) {
        colunas.push_back(coluna);
        parametros.push_back(valor);
    }
    std::map<std::string, Variant> novos(escritos.begin(), escritos.end());

    if (!atual.empty()) {
        const std::string chave = temChave ? kChave : kNumero;
        parametros.push_back(atual.value(0, chave));
        conexao.execute("UPDATE TAB_TRANSP_WEB SET " + Junta(colunas, "=?, ") + "=? WHERE " + chave + "=?", parametros);
        GravaLogAlteracao(log, conexao, dm.getTAVO_Usuario(), "", kTabela, TipoAtualizacao::Alteracao,
                          CamposDaAlteracao(atual, &atual.rows[0], novos));
        conexao.commit();
        return ResultadoPublicacao::Alterou;
    }

    // The database numbers a new row: 0 and -1 stand for "the next number".
    colunas.insert(colunas.begin(), kNumero);
    parametros.insert(parametros.begin(), 0);
    std::vector<std::string> retorno = {kNumero};
    if (temChave) {
        colunas.insert(colunas.begin(), kChave);
        parametros.insert(parametros.begin(), -1);
        retorno.insert(retorno.begin(), kChave);
    }
    if (atual.indexOf("DB") >= 0) {
        colunas.push_back("DB");
        parametros.emplace_back(dm.CADCLI->DB());
        novos["DB"] = dm.CADCLI->DB();
    }
    const std::vector<std::string> marcas(colunas.size(), "?");
    const fb::ResultSet numeros = conexao.query("INSERT INTO TAB_TRANSP_WEB (" + Junta(colunas, ", ") + ") VALUES (" +
                                                    Junta(marcas, ", ") + ") RETURNING " + Junta(retorno, ", "),
                                                parametros);
    // The audit names the numbers the row received, not the placeholders.
    for (std::size_t i = 0; i < retorno.size(); ++i) novos[retorno[i]] = numeros.rows.at(0)[i];
    GravaLogAlteracao(log, conexao, dm.getTAVO_Usuario(), "", kTabela, TipoAtualizacao::Inclusao,
                      CamposDaAlteracao(atual, nullptr, novos));
    conexao.commit();
    return ResultadoPublicacao::Incluiu;
}

void DesfazTransacao(fb::Connection& conexao) {
    try {
        conexao.rollback();
    } catch (const std::exception&) {
        // The transaction is gone with the failure that ended it.
    }
}

}  // namespace

ResultadoPublicacao PublicaRelatorio(Tdm& dm, TdmLog* log, const DadosPublicacao& dados, const std::string& arquivoPdf,
                                     const ExportadorPDF& exporta) {
    try {
        std::optional<PdfTemporario> temporario;
        std::string arquivo = arquivoPdf;
        if (arquivo.empty()) {
            temporario.emplace(dados.codigoRel);
            arquivo = temporario->caminho();
            Exporta(exporta, arquivo);
        }
        const Bytes pdf = LePdf(arquivo);
        for (int tentativa = 1;; ++tentativa) {
            try {
                return GravaLinha(dm, log, dados, pdf);
            } catch (const fb::Error& erro) {
                DesfazTransacao(dm.Conexao);
                // Another program changed the row since this transaction
                // began (publishers wait for each other; others do not).
                if (fb::isWriteConflict(erro) && tentativa < kTentativasGravacao) continue;
                DSTABWEBReconcileError(dm, erro.what());
                return ResultadoPublicacao::Falhou;
            }
        }
    } catch (const std::exception& erro) {
        DesfazTransacao(dm.Conexao);
        dm.ui().message(std::string("O seguinte erro ocorreu:") + erro.what(), "Atenção", DialogType::Error);
        return ResultadoPublicacao::Falhou;
    }
}

void DSTABWEBReconcileError(Tdm& dm, const std::string& mensagemErro) {
    // A Portuguese first line says what happened; the engine's text follows.
    const bool numeroRepetido = Maiusculas(mensagemErro).find("UNIQUE KEY") != std::string::npos;
    const bool discoCheio = Maiusculas(mensagemErro).find("NO SPACE LEFT ON DEVICE") != std::string::npos;
    const std::string motivo =
        numeroRepetido ? "O número que o sistema deu a esta publicação já existe no Portal da Transparência: o gerador "
                         "GEN_TAB_TRANSP_WEB_ID ficou atrás das linhas da tabela TAB_TRANSP_WEB. Nada foi gravado."
        : discoCheio   ? "O disco do banco de dados está cheio: a publicação não foi gravada. Libere espaço no disco "
                         "do servidor e publique de novo."
                       : "O banco de dados recusou a publicação. Nada foi gravado.";
    MostraMensagem(dm.ui(), "Atenção: " + motivo + "\r\r" + mensagemErro + "\r\rOperação Cancelada !!!",
                   DialogType::Information, Buttons::Ok);
    if (!numeroRepetido) return;
    // The generator fell behind the numbers in the table (rows copied in
    // from elsewhere): move it to the highest one. Read from RDB$DATABASE, a
    // single row, so the generator moves exactly once.
    fb::Connection& qrAtualiza = dm.Conexao;
    const auto atual = qrAtualiza.query("select gen_id(GEN_TAB_TRANSP_WEB_ID,0)valor from rdb$database").rows[0][0].asInt64();
    const auto maior = qrAtualiza.query("select max(codigo)valor from tab_transp_web ").rows[0][0].asInt64();
    qrAtualiza.query("select gen_id(GEN_TAB_TRANSP_WEB_ID," + std::to_string(maior - atual) + ")valor from rdb$database");
    dm.ui().message("O sistema tentou corrigir o problema! Tente imprimir o relatório novamente!", "Atenção",
                    DialogType::Warning);
}

}  // namespace vestrana
