/*
 * Maps engine codes to fixed Portuguese texts, for TrataErroInterBase to look up and
 * CodigoInterBaseConhecido to test. Being listed here also changes how an error is routed:
 * DescreveExcecao gives an engine error the InterBase class when its first code has an entry, and
 * the AcessoBanco class otherwise.
 */
#include "errors/tabela_interbase.h"

namespace vestrana {

const std::map<std::intptr_t, std::string>& TabelaInterBase() {
    // Built on the first call and never changed, so the returned reference stays good while the
    // program runs. Some texts are only a beginning: TrataErroInterBase appends the engine's
    // message to 335544402 or 335544706, hence their trailing blank, and the support contact to
    // 335544404. Codes 335544726 and 335544741 also count as a lost connection, which Despacha
    // tests first, so through TraduzExcecao they lead to the reconnect message and not to the text
    // here.
    static const std::map<std::intptr_t, std::string> tabela = {
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa"},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375, "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi "
                    "instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server "
                    "não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço "
                    "INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. "},
        {335544415, "Internal ERROR. "},
        {335544404, "Foi detecado corrupção no Banco de Dados.\rAnote o módulo que você está operando e entre em "
                    "contato com o suporte: "},
        {335544451, "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado "
                    "por outro Usuário"},
        {335544466, "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram "
                    "excluídos"},
        {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador"},
        {335544517, "Exceção encontrata no banco de dados. "},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado "},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado "},
        {335544722, "Erro na Conexão de Rede Local "},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741, "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                    "\rlocalidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    return tabela;
}

}  // namespace vestrana
