#pragma once
// Tdm: the data module the whole process shares. It owns the main
// connection, the client configuration accessor, the entity and logo records
// that every report prints in its header, the XML file store and the
// signature dataset, and the Quadro 2 forecast option.
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "base/ui.h"
#include "data/classe.cadcli.h"
#include "data/firebird/connection.h"
#include "data/xml_file_store.h"
#include "dataset/dataset.h"

namespace vestrana {

// The values the host program hands the module at start-up.
struct ContextoSessao {
    std::string empresa;
    std::string usuario;
    std::string codigo;
    std::string login;
    std::string pkSenha;
};

class Tdm {
public:
    // Opens the main connection with `params`; `pastaDocumentos` is where
    // XML documents dropped on disk are picked up (path kind "D").
    Tdm(const fb::ConnectionParams& params, std::string pastaDocumentos, Ui& ui);
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    fb::Connection Conexao;
    std::unique_ptr<TCadCli> CADCLI;
    // "O" (por Orçamento) or "C" (por Cronograma de Arrecadação).
    std::string TIPOQ2 = "O";
    ContextoSessao sessao;

    DataSet cdsCliente{"cdsCliente"};
    DataSet cdsLogo{"cdsLogo"};
    DataSet CdsAssinatura{"CdsAssinatura"};

    // Opens the main connection again with the same parameters, after the
    // engine reported it lost; the old attachment is dropped without a word.
    // Then runs what other modules asked for (AoReconectar).
    void Reconecta();
    // Modules with connections of their own on the database (the report's,
    // the log's) renew them when the main one is renewed: `acao` runs after
    // each Reconecta until the owner removes it, before the owner goes.
    void AoReconectar(const void* dono, std::function<void()> acao);
    void DeixaDeReconectar(const void* dono);

    // (Re)reads the entity record and the logo ("select * from ...").
    void AbreCliente();
    void AbreLogo();

    bool XML_DB_EXISTE(const std::string& arquivo);
    bool SAVE_XML_DB(DataSet& cds, const std::string& arquivo);
    void LOAD_XML_DB(DataSet& cds, const std::string& arquivo);
    // Changes the stored document under a lock on its row (XmlFileStore).
    bool AlteraDocumentoXml(const std::string& arquivo, const std::function<void(DataSet&)>& vazio,
                            const std::function<void(DataSet&)>& altera);
    // Loads the signatures and filters them to the entity.
    bool VerificaAssinatura(const std::string& codEmp);

    const std::string& pastaDocumentos() const { return pastaDocumentos_; }
    Ui& ui() { return ui_; }

    const std::string& getTAVO_Empresa() const { return sessao.empresa; }
    const std::string& getTAVO_Usuario() const { return sessao.usuario; }
    const std::string& getTAVO_Codigo() const { return sessao.codigo; }
    const std::string& getTAVO_Login() const { return sessao.login; }
    const std::string& getTAVO_Pk_Senha() const { return sessao.pkSenha; }

private:
    // Gives a dataset the session's database number before it is filled, so
    // its ":DB" parameters and new rows belong to the session's database.
    DataSet& daSessao(DataSet& cds);

    std::string pastaDocumentos_;
    Ui& ui_;
    std::unique_ptr<XmlFileStore> store_;
    std::vector<std::pair<const void*, std::function<void()>>> aoReconectar_;
};

}  // namespace vestrana
