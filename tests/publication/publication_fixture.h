#pragma once
// A database with one publishing entity, its data module, log module and a
// scripted user interface, and a report that "exports" a small PDF-like file
// whose content says which print it was.
#include <fstream>
#include <memory>
#include <string>

#include "base/environment.h"
#include "data/BaseDados.h"
#include "logging/Dados_Log.h"
#include "publication/publica_relatorio.h"
#include "support/scripted_ui.h"

namespace vestrana::test {

inline const char* const kPeriodo1 = "1 - Janeiro - Fevereiro - Março";

inline DadosPublicacao PublicacaoQuadro1(const std::string& periodo = kPeriodo1) {
    return {"2026", "1", "PRESTACAO", "RELPRESTACAO", "QUADRO 1_ENSINO", "QUADRO 1 - RECEITAS DE IMPOSTOS", periodo,
            "Anexos do Ensino - Audesp"};
}

// Writes `conteudo` where the publication asks for the PDF.
inline ExportadorPDF ExportaTexto(const std::string& conteudo) {
    return [conteudo](const std::string& arquivo) { std::ofstream(arquivo, std::ios::binary) << conteudo; };
}

inline void InsereEntidadePublicadora(fb::Connection& conexao) {
    conexao.execute(
        "INSERT INTO CADCLI (EMPRESA, CLNT1, MEXER, TRANSP_WEB) VALUES (1, 'PREFEITURA DE TESTE', '2026', 'S')");
}

// The session of one workstation on a database.
struct Estacao {
    Estacao(const fb::ConnectionParams& params, const std::string& pasta, const Environment& ambiente)
        : dm(params, pasta, ui), log(dm, ambiente) {
        dm.sessao.usuario = "MARIA";
    }
    ScriptedUi ui;
    Tdm dm;
    TdmLog log;
};

}  // namespace vestrana::test
