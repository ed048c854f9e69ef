/*
 * Catches the application's exceptions at the outermost point and shows them to the user.
 * DescreveExcecao turns the C++ type into an error class, TraduzExcecao chooses the texts, and
 * AppException shows them in order and then reconnects if asked. InstalaAppException keeps the one
 * handler the process uses.
 */
#include "errors/uAppException.h"

#include <filesystem>
#include <memory>
#include <new>

#include "base/environment.h"
#include "base/errors.h"
#include "data/BaseDados.h"
#include "data/firebird/error.h"
#include "dataset/dataset.h"

namespace vestrana {

namespace {

DialogType Dialogo(IconeMensagem icone) {
    switch (icone) {
        case IconeMensagem::Aviso: return DialogType::Warning;
        case IconeMensagem::Erro: return DialogType::Error;
        case IconeMensagem::Informacao: break;
    }
    return DialogType::Information;
}

ErroDescrito Descreve(ClasseErro classe, std::string mensagem) {
    ErroDescrito erro;
    erro.classe = classe;
    erro.mensagem = std::move(mensagem);
    return erro;
}

}  // namespace

ErroDescrito DescreveExcecao(std::exception_ptr excecao) {
    try {
        // The pointer must not be null, which rethrow_exception does not allow. The handlers are
        // tried from top to bottom, so a specific type has to stand above std::exception, which
        // would otherwise take it.
        std::rethrow_exception(excecao);
    } catch (const fb::Error& e) {
        ErroDescrito erro = Descreve(ClasseErro::AcessoBanco, e.what());
        erro.codigos = e.iscCodes();
        if (!erro.codigos.empty() && CodigoInterBaseConhecido(erro.codigos.front())) erro.classe = ClasseErro::InterBase;
        return erro;
    } catch (const DataSetError& e) {
        return Descreve(ClasseErro::BancoDados, e.what());
    } catch (const ConversionError& e) {
        // The two standard types that follow are what std::stoi and std::stod throw for bad or
        // out-of-range text, so they count as conversion errors too.
        return Descreve(ClasseErro::Conversao, e.what());
    } catch (const std::invalid_argument& e) {
        return Descreve(ClasseErro::Conversao, e.what());
    } catch (const std::out_of_range& e) {
        return Descreve(ClasseErro::Conversao, e.what());
    } catch (const AppError& e) {
        return Descreve(ClasseErro::AvisoUsuario, e.what());
    } catch (const std::bad_alloc&) {
        return Descreve(ClasseErro::Memoria, {});
    } catch (const std::filesystem::filesystem_error& e) {
        ErroDescrito erro = Descreve(ClasseErro::Arquivo, {});
        // The message stays empty: FalhaDeArquivo builds its sentence from the error number and
        // the first path alone.
        erro.codigos = {e.code().value()};
        erro.caminho = e.path1().string();
        return erro;
    } catch (const std::exception& e) {
        return Descreve(ClasseErro::Outra, e.what());
    } catch (...) {
        return Descreve(ClasseErro::Outra, {});
    }
}

std::vector<std::pair<std::string, std::string>> ParametrosDaConexao(const Tdm& dm) {
    const fb::ConnectionParams& p = dm.Conexao.params();
    // The masking finds "User_Name" and "Password" by these names, in any case; under another name
    // the values would be shown.
    return {{"DriverID", "FB"},      {"Database", p.database}, {"User_Name", p.user},
            {"Password", p.password}, {"RoleName", p.role},     {"CharacterSet", p.charset}};
}

void TfrmAppException::AppException(std::exception_ptr excecao, Tdm* dm) {
    try {
        std::rethrow_exception(excecao);
    } catch (const SilentAbort&) {
        // Has to be sorted out before DescreveExcecao, which has no case of its own for it and
        // would produce a message.
        return;  // the user was already told
    } catch (...) {
    }
    ErroDescrito erro = DescreveExcecao(excecao);
    // Without a data module there are no parameters to list or mask, and the reconnect below is
    // skipped.
    if (dm) erro.parametros = ParametrosDaConexao(*dm);
    erro.contatoSuporte = Environment::current().variable("VESTRANA_CONTATO_SUPORTE").value_or("o suporte técnico");
    const Traducao traducao = TraduzExcecao(erro);
    for (const MensagemErro& m : traducao.mensagens) ui_->message(m.texto, m.titulo, Dialogo(m.icone));
    // Runs after the messages, so the user has read about the failure before the connection is
    // tried again.
    if (traducao.acao == AcaoErro::Reconecta && dm) dm->Reconecta();
}

TfrmAppException& InstalaAppException(Ui& ui) {
    static std::unique_ptr<TfrmAppException> manipulador;
    // Later calls keep the same handler and only change its Ui, so references returned earlier
    // stay valid.
    if (!manipulador) manipulador = std::make_unique<TfrmAppException>(ui);
    else manipulador->defineUi(ui);
    return *manipulador;
}

}  // namespace vestrana
