#include "quadros/origem/linha_escolhida.h"

#include <algorithm>

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "quadros/origem/celula_origem.h"

namespace vestrana {

namespace {

std::string semBrancosAoFim(std::string texto) {
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

// Moves the cursor to row `id`; false when the dataset does not show it.
bool vaiParaLinha(DataSet& cds, std::uint64_t id) {
    for (cds.first(); !cds.eof(); cds.next())
        if (cds.rowId() == id) return true;
    return false;
}

}  // namespace

ChaveLinha LeChaveLinha(const std::string& texto) {
    const auto invalida = [&] {
        return AppError("Linha inválida: \"" + TextoParaMensagem(texto) +
                        "\". Use CAMPO=VALOR, separados por vírgula (SEQ=4,RECEITA=1112011101); uma vírgula ou "
                        "barra invertida do valor vai precedida de \\ (NOME=A\\,B).");
    };
    // The pairs, with "\," and "\\" taken as the characters themselves.
    std::vector<std::string> pares(1);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\') {
            if (i + 1 == texto.size()) throw invalida();
            pares.back() += texto[++i];
        } else if (texto[i] == ',') {
            pares.emplace_back();
        } else {
            pares.back() += texto[i];
        }
    }
    ChaveLinha chave;
    for (const std::string& par : pares) {
        const std::size_t igual = par.find('=');
        if (igual == std::string::npos || igual == 0) throw invalida();
        chave.emplace_back(par.substr(0, igual), par.substr(igual + 1));
    }
    return chave;
}

std::uint64_t LinhaUnica(DataSet& cds, const ChaveLinha& chave) {
    for (const auto& [campo, valor] : chave)
        if (!cds.hasField(campo)) throw AppError("O conjunto de dados " + cds.name() + " não tem o campo " + campo + ".");
    std::vector<std::uint64_t> achadas;
    for (cds.first(); !cds.eof(); cds.next()) {
        bool confere = true;
        for (const auto& [campo, valor] : chave)
            confere = confere && semBrancosAoFim(cds.fieldByName(campo).asString()) == semBrancosAoFim(valor);
        if (confere) achadas.push_back(cds.rowId());
    }
    if (achadas.empty()) throw AppError("Nenhuma linha de " + cds.name() + " tem esses valores.");
    if (achadas.size() > 1)
        throw AppError(std::to_string(achadas.size()) + " linhas de " + cds.name() +
                       " têm esses valores; acrescente campos à linha para escolher uma só.");
    return achadas.front();
}

ValorEscolhido ValorDasLinhas(DataSet& cds, const std::vector<std::uint64_t>& linhas, const std::string& campo) {
    if (!cds.hasField(campo)) throw AppError("O conjunto de dados " + cds.name() + " não tem o campo " + campo + ".");
    const RegistroOrigens registro;  // the cells are read with their origins
    if (linhas.size() == 1) {
        if (!vaiParaLinha(cds, linhas.front())) throw AppError("A linha escolhida não está em " + cds.name() + ".");
        const CellNotePtr nota = cds.fieldByName(campo).note();
        return {std::dynamic_pointer_cast<const NoOrigem>(nota), cds.fieldByName(campo).value(),
                cds.name() + ", " + DescreveCelula(cds, campo)};
    }
    // A total the report adds up over its rows.
    Montante soma = 0.0;
    bool algum = false;
    bool anotadas = true;
    for (std::uint64_t id : linhas) {
        if (!vaiParaLinha(cds, id) || cds.fieldByName(campo).isNull()) continue;
        anotadas = anotadas && cds.fieldByName(campo).note() != nullptr;
        soma += MontanteDaCelula(cds, campo);
        algum = true;
    }
    return {anotadas && algum ? soma.origem : nullptr, algum ? Variant(soma.valor) : Variant(),
            cds.name() + ", soma de " + std::to_string(linhas.size()) + " linhas, " + campo};
}

}  // namespace vestrana
