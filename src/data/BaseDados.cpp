/*
 * Opens the main connection first and then builds the accessor and the store on it, so a failed
 * open leaves no module behind. The loaders and document methods work on that connection, directly
 * or through the store.
 */
#include "data/BaseDados.h"

#include "data/assinaturas/documento_assinaturas.h"
#include "data/dataset_loader.h"

namespace vestrana {

Tdm::Tdm(const fb::ConnectionParams& params, std::string pastaDocumentos, Ui& ui)
    : pastaDocumentos_(std::move(pastaDocumentos)), ui_(ui) {
    Conexao.open(params);
    CADCLI = std::make_unique<TCadCli>(Conexao, -1);
    store_ = std::make_unique<XmlFileStore>(
        Conexao, [this](const std::string& texto) { ui_.message(texto, "Atenção", DialogType::Warning); });
}

Tdm::~Tdm() = default;

void Tdm::Reconecta() {
    Conexao.reopen();
    // The actions run in the order they were registered, and only once reopen has returned. An
    // action must not register or remove others, since that would invalidate this loop.
    for (const auto& [dono, acao] : aoReconectar_) acao();
}

void Tdm::AoReconectar(const void* dono, std::function<void()> acao) { aoReconectar_.emplace_back(dono, std::move(acao)); }

void Tdm::DeixaDeReconectar(const void* dono) {
    // Removes every action of this owner; an owner with none is no error.
    std::erase_if(aoReconectar_, [dono](const auto& item) { return item.first == dono; });
}

// Returns the same dataset, so the call can stand as an argument of the load it has to precede.
DataSet& Tdm::daSessao(DataSet& cds) {
    cds.setSessionDatabaseNumber(CADCLI->DB());
    return cds;
}

void Tdm::AbreCliente() { LoadDataSet(daSessao(cdsCliente), Conexao, "select * from CADCLI"); }

void Tdm::AbreLogo() { LoadDataSet(daSessao(cdsLogo), Conexao, "select * from LOGO"); }

bool Tdm::XML_DB_EXISTE(const std::string& arquivo) { return store_->XML_DB_EXISTE(arquivo); }

bool Tdm::SAVE_XML_DB(DataSet& cds, const std::string& arquivo) { return store_->SAVE_XML_DB(cds, arquivo); }

void Tdm::LOAD_XML_DB(DataSet& cds, const std::string& arquivo) { store_->LOAD_XML_DB(daSessao(cds), arquivo); }

bool Tdm::AlteraDocumentoXml(const std::string& arquivo, const std::function<void(DataSet&)>& vazio,
                             const std::function<void(DataSet&)>& altera) {
    return store_->AlteraDocumento(arquivo, vazio, altera);
}

bool Tdm::VerificaAssinatura(const std::string& codEmp) {
    return vestrana::VerificaAssinatura(*store_, daSessao(CdsAssinatura), pastaDocumentos_, codEmp);
}

}  // namespace vestrana
