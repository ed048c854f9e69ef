#include "quadros/origem/linha_escolhida.h"

#include <algorithm>
#include <cctype>

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "quadros/origem/celula_origem.h"

namespace vestrana {

namespace {

// Moves the cursor to row `id`; false when the dataset does not show it.
bool vaiParaLinha(DataSet& cds, std::uint64_t id) {
    for (cds.first(); !cds.eof(); cds.next())
        if (cds.rowId() == id) return true;
    return false;
}

// Where the next CAMPO= begins after a comma; a comma followed by anything
// else belongs to the value ("TITULO=Aplicação total - art.25, §3º...").
std::size_t proximoPar(const std::string& texto, std::size_t inicio) {
    for (std::size_t virgula = texto.find(',', inicio); virgula != std::string::npos;
         virgula = texto.find(',', virgula + 1)) {
        std::size_t fim = virgula + 1;
        while (fim < texto.size() && (std::isupper(static_cast<unsigned char>(texto[fim])) ||
                                      std::isdigit(static_cast<unsigned char>(texto[fim])) || texto[fim] == '_'))
            ++fim;
        if (fim > virgula + 1 && fim < texto.size() && texto[fim] == '=') return virgula;
    }
    return texto.size();
}

// A field's text against a value of the key, blanks around both aside (a
// title's indentation): equal, or, for a value that ends in "*", beginning
// with what comes before it.
bool confereValor(const std::string& texto, const std::string& valor) {
    const auto aparado = [](const std::string& t) {
        const std::size_t inicio = t.find_first_not_of(' ');
        return inicio == std::string::npos ? std::string() : t.substr(inicio, t.find_last_not_of(' ') + 1 - inicio);
    };
    const std::string campo = aparado(texto);
    if (valor.ends_with('*')) return campo.starts_with(aparado(valor.substr(0, valor.size() - 1)));
    return campo == aparado(valor);
}

}  // namespace

ChaveLinha LeChaveLinha(const std::string& texto) {
    ChaveLinha chave;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const std::size_t fim = proximoPar(texto, inicio);
        const std::string par = texto.substr(inicio, fim - inicio);
        const std::size_t igual = par.find('=');
        if (igual == std::string::npos || igual == 0)
            throw AppError("Linha inválida: \"" + TextoParaMensagem(texto) +
                           "\". Use CAMPO=VALOR, separados por vírgula (SEQ=4,RECEITA=11125001 ou "
                           "TITULO=Aplicação total*).");
        chave.emplace_back(par.substr(0, igual), par.substr(igual + 1));
        inicio = fim + 1;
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
            confere = confere && confereValor(cds.fieldByName(campo).asString(), valor);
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
        // A missing note, or one that is not a NoOrigem, casts to null, which means no recorded
        // origin.
        return {std::dynamic_pointer_cast<const NoOrigem>(nota), cds.fieldByName(campo).value(),
                cds.name() + ", " + DescreveCelula(cds, campo)};
    }
    // A total the report adds up over its rows.
    Montante soma = 0.0;
    bool algum = false;
    bool anotadas = true;
    for (std::uint64_t id : linhas) {
        if (!vaiParaLinha(cds, id) || cds.fieldByName(campo).isNull()) continue;
        // One summed cell without a note drops the origin of the whole sum, since a tree lacking
        // that part would not add up to the value.
        anotadas = anotadas && cds.fieldByName(campo).note() != nullptr;
        soma += MontanteDaCelula(cds, campo);
        algum = true;
    }
    return {anotadas && algum ? soma.origem : nullptr, algum ? Variant(soma.valor) : Variant(),
            cds.name() + ", soma de " + std::to_string(linhas.size()) + " linhas, " + campo};
}

}  // namespace vestrana
