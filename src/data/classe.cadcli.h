#pragma once
// TCadCli: a typed view of the entity record CADCLI, and the database number
// of a multi-database file the session works on.
#include <string>

#include "data/firebird/connection.h"

namespace vestrana {

class TCadCli {
public:
    // `db` is the session's database number, -1 for none.
    TCadCli(fb::Connection& conexao, int db);

    // Switches to database number `db`: reloads the entity attributes when it
    // changed; a negative number forgets the structure version read.
    void refreshConnection(int db);
    // Tells the database session which database number it works on. Errors
    // are ignored.
    void setContextoDB(fb::Connection& conexao);

    // True when the structure keeps several databases in one file
    // (VERSAO.NROSCRIPT 15344 or more); read once per connection.
    bool EstruturaDB();
    // The session's database number when the structure supports it, else -1.
    int DB();
    // " WHERE CC.DB = 5 " style fragment, or "" when no filter applies.
    std::string FiltraDB(const std::string& alias, const std::string& tipoFiltro);
    // The entity code, "" when the connection is closed.
    std::string Empresa();

    const std::string& Exercicio() const { return exercicio_; }
    const std::string& Estado() const { return estado_; }
    const std::string& CNPJ() const { return cnpj_; }
    bool SEMXML() const { return semXml_; }
    bool CARREGAXML() const { return carregaXml_; }
    const std::string& CLNT1() const { return clnt1_; }
    int CICLO_PPA() const { return cicloPpa_; }
    bool CONTROLE_RESERVA() const { return controleReserva_; }
    const std::string& CIDADE() const { return cidade_; }
    const std::string& ENDERECO() const { return endereco_; }
    bool PCASP() const { return pcasp_; }
    const std::string& Cidade_IBGE() const { return cidadeIbge_; }
    bool GeraOrdemCreditoAutomatico() const { return ordemCredito_; }

private:
    void carrega();
    void acrescentaColunas();

    fb::Connection& conexao_;
    int FDB_ = -1;
    bool carregado_ = false;
    bool FEstruturaDB_ = false;
    int vNROSCRIPT_ = -1;

    std::string exercicio_, estado_, cnpj_, clnt1_, cidade_, endereco_, cidadeIbge_;
    bool semXml_ = false, carregaXml_ = false, controleReserva_ = false, pcasp_ = false, ordemCredito_ = false;
    int cicloPpa_ = 0;
};

}  // namespace vestrana
