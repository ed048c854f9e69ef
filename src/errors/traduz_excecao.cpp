/*
 * Turns a described error into the messages to show and the action to take. For database errors
 * Despacha first looks for a lost connection and then for a known refusal; after that the error's
 * class picks the branch. The chains for database and general errors recognise a failure by pieces
 * of its English message and cut names and values out by position, so both the order of the tests
 * and the offsets are tied to the wording of those messages. TraduzExcecao masks the password
 * last, over the finished texts.
 */
#include "errors/traduz_excecao.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "base/funcoes.h"
#include "errors/recusas_banco.h"
#include "errors/tabela_interbase.h"

namespace vestrana {

namespace {

// Positions below are 1-based and 0 means "absent", as in the texts they
// were written for; Copia never reads past the end of the text.
std::size_t Pos(const std::string& agulha, const std::string& texto) {
    // The needle comes first here and the text second, the reverse of Contem.
    const auto p = texto.find(agulha);
    return p == std::string::npos ? 0 : p + 1;
}

std::string Copia(const std::string& texto, long long indice, long long quantidade) {
    // A start before the text is moved to 1 without shortening the count: Copia("abc", -2, 2)
    // gives "ab". A count of zero or less gives an empty text, which lets callers subtract
    // positions freely; cast to size_t, a negative count would become a huge one.
    if (indice < 1) indice = 1;
    if (quantidade <= 0 || indice > static_cast<long long>(texto.size())) return {};
    return texto.substr(static_cast<std::size_t>(indice - 1), static_cast<std::size_t>(quantidade));
}

std::string Resto(const std::string& texto, long long indice) {
    return Copia(texto, indice, static_cast<long long>(texto.size()));
}

std::string Minusculas(std::string texto) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which the
    // bytes of accented letters can be in a plain char.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return texto;
}

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// Up to the next line feed, or to the end of the text.
std::string AteQuebra(const std::string& texto, long long indice, long long maximo) {
    const std::string resto = Resto(texto, indice);
    // With no line feed, find returns npos, the largest size_t, so min picks maximo and substr
    // stops at the end of the text.
    return resto.substr(0, std::min<std::size_t>(resto.find('\n'), static_cast<std::size_t>(maximo)));
}

const std::string kComo = "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!";
const std::string kAtualize = "Atualize a estrutura dos arquivos!!!";
const std::string kTituloEstrutura = "ERRO DE ESTRUTURA";

// Goes with an inner pair of braces at the call, as in {{Estrutura(...)}}: the result is a
// Traducao with this one message and no action.
MensagemErro Estrutura(std::string texto) { return {std::move(texto), kTituloEstrutura, IconeMensagem::Informacao}; }

// The field name after "Field '" up to the next quote.
std::string CampoCitado(const std::string& m, std::size_t p) {
    // "Field '" has 7 characters, so the name starts at p + 7. In "CLI: Field 'NOME' not found" p
    // is 6 and the name begins at 13. Without a closing quote the whole rest is returned.
    const std::string resto = Resto(m, static_cast<long long>(p) + 7);
    return resto.substr(0, resto.find('\''));
}

std::string CampoNaoEncontrado(const std::string& m) {
    const auto p = Pos("Field", m);
    // Takes what stands before "Field", less the colon and the blank: with p = 6 in "CLI: Field
    // 'NOME'" that is 3 characters, "CLI". The cast comes before the subtraction so that a message
    // beginning with "Field" (p = 1) gives -2 and an empty table name, not a wrapped size.
    const std::string tabela = Copia(m, 1, static_cast<long long>(p) - 3);
    return "O Campo \"" + CampoCitado(m, p) + "\" não foi encontrado na tabela " + tabela + "!! " + "\r" + kAtualize +
           "\r" + kComo + "\r\r" +
           "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo "
           "\"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.";
}

std::string TipoDeCampo(const std::string& m) {
    return "O Tipo do Campo \"" + CampoCitado(m, Pos("Field", m)) + "\" foi modificado !!  " + "\r" + kAtualize + "\r" +
           "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da "
           "Estrutura\"!!!" +
           "\r\r" + "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pela internet no site.";
}

std::string TabelaInexistente(const std::string& m) {
    return "A Tabela \"" + AteQuebra(m, 15, static_cast<long long>(m.size())) +
           "\" não foi encontrada no banco de dados !! " + "\r" + kAtualize + "\r" + kComo + "\r\r" +
           "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo "
           "atualizador automático ou pela internet no site. ";
}

std::string ColunaInexistente(const std::string& m) {
    // The position is found in the upper-case copy but used on the message itself, so Maiusculas
    // has to keep the length. "UNKNOWN" has 7 characters and a line feed follows it: in "Column
    // unknown\nNOME" p is 8 and the name starts at 16.
    const auto p = Pos("UNKNOWN", Maiusculas(m));
    return "O Campo \"" + AteQuebra(m, static_cast<long long>(p) + 8, 19999) + "\" não foi encontrado na tabela !! " +
           "\r" + kAtualize + "\r" + kComo + "\r\r" +
           "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" através do "
           "módulo \"atualizador automático via internet\" ou pelo site.";
}

std::string ForaDaFaixa(const std::string& m) {
    const auto p = static_cast<long long>(Pos("is not a valid value for field", m));
    const auto q = static_cast<long long>(Pos("The allowed range is", m));
    const auto r = static_cast<long long>(Pos("to", m));
    const std::string valor = Apara(Copia(m, 1, p - 1));
    // The sought phrase has 30 characters, then come a blank and a quote, so the name starts at p
    // + 32; the 35 also takes off the closing quote, the full stop and the blank before "The". In
    // "150 is not a valid value for field 'Perc'. The allowed range is 0 to 100" p is 5 and q is
    // 44, which gives 4 characters from 37: "Perc".
    std::string campo = Apara(Copia(m, p + 32, q - p - 35));
    const std::string minimo = Apara(Copia(m, q + 20, r - q - 20));
    const std::string maximo = Apara(Resto(m, r + 2));
    if (campo == "PercConsumo") campo = "Percentual de Consumo";
    else if (campo == "PercPerda") campo = "Percentual da Perda";
    return "O Valor Informado de: <" + valor + "%> é Inválido!!  O Valor do Campo  <" + campo +
           ">  deve estar entre  <" + minimo + ">  e  <" + maximo + "%>";
}

// "O Campo N deve ser preenchido!!" with N cut out of M by the two rules of the chain.
std::string CampoObrigatorio(const std::string& nome) { return "O Campo " + nome + " deve ser preenchido!!"; }

bool NomeDeConta(const std::string& nome) {
    // Compared in lower case because ParametrosDaConexao names these entries "User_Name" and
    // "Password".
    const std::string n = Minusculas(nome);
    return n == "user_name" || n == "password";
}

// The connection failure: its message, the masked parameters when asked for,
// and the reconnect.
void FalhaDeConexao(Traducao& t, const ErroDescrito& erro, const std::string& mensagem, bool mostraParametros) {
    t.mensagens.push_back({mensagem});
    // The list goes in a second message, one "name=value" per line, with the account name and the
    // password replaced by the mask. With no parameters only the first message appears; the
    // reconnect is asked for either way.
    if (mostraParametros && !erro.parametros.empty()) {
        std::string lista;
        for (const auto& [nome, valor] : erro.parametros) {
            if (!lista.empty()) lista += "\r";
            lista += nome + "=" + (NomeDeConta(nome) ? kMascaraSenha : valor);
        }
        t.mensagens.push_back({lista});
    }
    t.acao = AcaoErro::Reconecta;
}

Traducao Uma(std::string texto, std::string titulo = "Atenção", IconeMensagem icone = IconeMensagem::Informacao) {
    Traducao t;
    t.mensagens.push_back({std::move(texto), std::move(titulo), icone});
    return t;
}

// The first test that matches decides, so a new one must stand before any broader test that would
// also take its message. acessoBanco tells a connection or statement failure from a dataset error:
// it enables the client-library hint and the sentence before unrecognised engine text, and it
// leaves the connection parameters out of the failure display.
Traducao CadeiaBancoDados(const ErroDescrito& erro, bool acessoBanco) {
    const std::string& m = erro.mensagem;
    const std::string maiusculas = Maiusculas(m);
    const std::string minusculas = Minusculas(m);
    if (acessoBanco && Contem(minusculas, "cannot load vendor library") && Contem(minusculas, "architecture"))
        return Uma("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão e 32 "
                   "bits (x86).\r\r" + m,
                   "Atenção", IconeMensagem::Erro);
    if (Contem(m, "Field") && Contem(maiusculas, "NOT FOUND")) return {{Estrutura(CampoNaoEncontrado(m))}};
    if (Contem(m, "Field") && Contem(maiusculas, "IS NOT OF THE EXPECTED TYPE")) return {{Estrutura(TipoDeCampo(m))}};
    // The exact text is tested here and the same words inside a longer message further down. The
    // bare "Key violation" gets this short warning, while a message with more detail gets the
    // later one, which keeps the engine's text.
    if (m == "Key violation")
        return Uma("Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", IconeMensagem::Aviso);
    if (m == "Master has detail records. Cannot delete or modify.")
        return Uma("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e "
                   "tente novamente...");
    if (Contem(m, "a valid date")) return Uma("Data inválida, favor redigitá-la.");
    // Pos gives 0 when the phrase is absent, which makes the condition false. "Field " takes 6
    // characters, so the name starts at 7 and ends before the blank at q - 1: in "Field NOME must
    // have a value" q is 12 and the 4 characters copied are "NOME".
    if (const auto q = static_cast<long long>(Pos("must have a value", m)))
        return Uma(CampoObrigatorio(Copia(m, 7, q - 8)));
    if (Contem(m, "Record locked by another user"))
        return Uma("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente "
                   "mais tarde.");
    if (m == "Record/Key deleted") return Uma("Este registro foi excluído por outro usuário!!");
    if (Contem(m, "Field value required")) {
        const auto p = static_cast<long long>(Pos("Field:", m));
        return Uma(CampoObrigatorio(Copia(m, p + 7, p + 27)));
    }
    if (m == "Cannot perform this operation on a closed dataset")
        return Uma("Um Arquivo utilizado por esta janela não está Aberto!!");
    if (Contem(m, "There is no default printer currently selected"))
        return Uma("ATENÇÃO! Não existe impressora instala ou definida como padrão.");
    if (Contem(m, "Table does not exist"))
        return Uma("O Arquivo não existe. -> " + Resto(m, static_cast<long long>(Pos("File:", m)) + 6));
    if (Contem(m, "Dataset not in edit or insert mode")) return Uma("O Arquivo não está em modo edição ou inserção!!");
    if (Contem(m, "Cannot focus a disable")) return Uma("Não é possível focar uma janela invisível ou inexistente!!");
    if (Contem(m, "empty dataset")) return Uma("Operação inválida em uma tabela vazia!!");
    if (Contem(m, "Circular datalinks are not")) return Uma("Ocorreu um Circular Datalink!!");
    if (Contem(m, "is not a valid floating point")) return Uma("Número inválido favor redigitá-lo!");
    if (Contem(m, "Key violation")) return Uma("Violação de chave primária! Código já existe! Verifique! \r" + m);
    if (Contem(m, "Invalid input value."))
        return Uma("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo "
                   "anterior");
    if (Contem(m, "is not a valid value for field")) return Uma(ForaDaFaixa(m));
    if (Contem(maiusculas, "UNABLE TO COMPLETE")) {
        Traducao t;
        FalhaDeConexao(t, erro, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + m, !acessoBanco);
        return t;
    }
    if (Contem(maiusculas, "NO SPACE LEFT ON DEVICE"))
        return Uma("O disco do banco de dados está cheio: a gravação não foi feita. Libere espaço no disco do "
                   "servidor e tente de novo.\r" + m);
    // The engine's own text is English: a Portuguese sentence goes first.
    if (!m.empty() && acessoBanco && !erro.codigos.empty())
        return Uma("O banco de dados recusou a operação. Anote a mensagem abaixo e contate o suporte.\r" + m);
    if (!m.empty()) return Uma(m);
    // No messages and no action: the caller shows nothing for a dataset or database-layer error
    // that has no text and no match above.
    return {};
}

// Reached only for class Outra, since the other cases of the switch in Despacha return. The
// missing table and missing column texts are recognised here and not in the database chain.
Traducao CadeiaGeral(const ErroDescrito& erro) {
    const std::string& m = erro.mensagem;
    const std::string maiusculas = Maiusculas(m);
    if (Contem(maiusculas, "TABLE UNKNOWN")) return {{Estrutura(TabelaInexistente(m))}};
    if (Contem(maiusculas, "COLUMN UNKNOWN")) return {{Estrutura(ColunaInexistente(m))}};
    if (Contem(maiusculas, "UNABLE TO COMPLETE")) {
        Traducao t;
        FalhaDeConexao(t, erro, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!" + m, true);
        return t;
    }
    return Uma("O seguinte erro ocorreu...\rErro:" + m);
}

// File-system failures by errno: what was wrong and what to do.
Traducao FalhaDeArquivo(const ErroDescrito& erro) {
    const std::string arquivo = "\"" + erro.caminho + "\"";
    std::string texto;
    // For this class the first code is the errno; with no codes, 0 falls to the general sentence.
    switch (erro.codigos.empty() ? 0 : erro.codigos.front()) {
        case ENOENT: texto = "A pasta ou o arquivo " + arquivo + " não existe. Crie a pasta ou informe outro caminho."; break;
        case EACCES:
        case EPERM:
        case EROFS:
            texto = "Sem permissão para gravar ou ler " + arquivo + ". Escolha uma pasta em que você possa gravar.";
            break;
        case EISDIR: texto = arquivo + " é uma pasta, não um arquivo. Informe o nome de um arquivo."; break;
        case ENOTDIR:
        case EEXIST: texto = arquivo + " não é uma pasta. Informe uma pasta, não um arquivo."; break;
        case ENAMETOOLONG: texto = "O nome " + arquivo + " é longo demais. Informe um caminho mais curto."; break;
        case ENOSPC: texto = "Não há espaço no disco para gravar " + arquivo + ". Libere espaço e tente novamente."; break;
        default: texto = "Não foi possível gravar ou ler " + arquivo + ". Verifique o caminho e tente novamente."; break;
    }
    // DescreveExcecao leaves the message empty for file errors, so this line is added only for a
    // caller that fills it in.
    if (!erro.mensagem.empty()) texto += "\r" + erro.mensagem;
    return Uma(texto, "Erro", IconeMensagem::Erro);
}

// A connection parameter's value by its name (any case), or "".
std::string Parametro(const ErroDescrito& erro, const std::string& nome) {
    // Only the stored name is lowered, so nome must be given in lower case. The first match wins.
    for (const auto& [chave, valor] : erro.parametros)
        if (Minusculas(chave) == nome) return valor;
    return {};
}

// The password never reaches the user, not even inside the engine's text.
void MascaraSenha(Traducao& t, const ErroDescrito& erro) {
    const std::string senha = Parametro(erro, "password");
    // An empty password has to stop here: find("") matches at position 0 every time, so the loop
    // below would insert masks without end.
    if (senha.empty()) return;
    for (auto& mensagem : t.mensagens)
        for (std::size_t p; (p = mensagem.texto.find(senha)) != std::string::npos;)
            mensagem.texto.replace(p, senha.size(), kMascaraSenha);
}

Traducao Despacha(const ErroDescrito& erro) {
    const std::string& m = erro.mensagem;
    const bool doBanco = erro.classe == ClasseErro::InterBase || erro.classe == ClasseErro::AcessoBanco;
    // Comes before the class is looked at, so a lost connection leads to a reconnect even when its
    // code has a text of its own in the table, as 335544741 does.
    if (doBanco && ConexaoPerdida(erro.codigos)) {
        Traducao t;
        FalhaDeConexao(t, erro, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!\r" + m, true);
        return t;
    }
    // Only database errors are checked for refusals, because the codes of a file error are errno
    // values and mean something else.
    if (const auto motivo = doBanco ? MotivoRecusaBanco(erro.codigos, Parametro(erro, "user_name")) : std::nullopt)
        return Uma(*motivo + "\r" + m, "Atenção", IconeMensagem::Erro);
    switch (erro.classe) {
        case ClasseErro::InterBase:
            // The first code is the main one. No codes at all becomes 0, which has no entry and
            // gives an empty result.
            return TrataErroInterBase(erro.codigos.empty() ? 0 : erro.codigos.front(), m, erro.contatoSuporte);
        case ClasseErro::AcessoBanco: return CadeiaBancoDados(erro, true);
        case ClasseErro::BancoDados: return CadeiaBancoDados(erro, false);
        case ClasseErro::Conversao:
            return Uma("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! O "
                       "seguinte Erro Ocorreu:" + m);
        case ClasseErro::ViolacaoAcesso:
            // Without a debugger an access violation yields no message at all.
            if (!erro.depurador) return {};
            return Uma("Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o módulo que "
                       "você está operando\r e contate seu representante...\r\r" + m);
        case ClasseErro::AvisoUsuario: return Uma(m, "Erro", IconeMensagem::Erro);
        case ClasseErro::Memoria:
            return Uma("Memória insuficiente para concluir a operação. Feche outros programas ou escolha um período "
                       "menor e tente novamente.",
                       "Erro", IconeMensagem::Erro);
        case ClasseErro::Arquivo: return FalhaDeArquivo(erro);
        case ClasseErro::Outra: break;
    }
    return CadeiaGeral(erro);
}

}  // namespace

bool CodigoInterBaseConhecido(std::intptr_t codigo) { return TabelaInterBase().count(codigo) != 0; }

bool ConexaoPerdida(const std::vector<std::intptr_t>& codigos) {
    // Connection shut down, lost, or unreadable/unwritable after it was made.
    static const std::intptr_t perdas[] = {335544856, 335544648, 335544726, 335544727, 335544741, 335544528};
    // Looks at the whole list, as the loss may stand behind a more general main code: {335544324,
    // 335544741} counts as lost.
    return std::any_of(codigos.begin(), codigos.end(), [](std::intptr_t c) {
        return std::find(std::begin(perdas), std::end(perdas), c) != std::end(perdas);
    });
}

Traducao TrataErroInterBase(std::intptr_t codigo, const std::string& mensagem, const std::string& contatoSuporte) {
    const auto& tabela = TabelaInterBase();
    const auto item = tabela.find(codigo);
    if (item == tabela.end()) return {};
    // The codes whose text ends with the engine's message or the support contact.
    static const std::intptr_t comMensagem[] = {335544324, 335544402, 335544415, 335544472,
                                                335544517, 335544706, 335544721, 335544722};
    std::string texto = item->second;
    if (std::find(std::begin(comMensagem), std::end(comMensagem), codigo) != std::end(comMensagem)) texto += mensagem;
    if (codigo == 335544404) texto += contatoSuporte;
    return Uma(texto);
}

Traducao TraduzExcecao(const ErroDescrito& erro) {
    // Branches of Despacha paste the engine's message into their texts, so the password is masked
    // once they are complete. A new branch is covered as long as it is reached through Despacha.
    Traducao t = Despacha(erro);
    MascaraSenha(t, erro);
    return t;
}

}  // namespace vestrana
