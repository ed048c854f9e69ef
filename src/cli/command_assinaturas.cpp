// vestrana-cli assinaturas: shows the three signature slots of an entity and,
// with --definir, sets one of them in the stored signature document.
#include <iostream>
#include <optional>

#include <QString>

#include "base/errors.h"
#include "base/texto_utf8.h"
#include "cli/banco_informado.h"
#include "cli/commands.h"
#include "cli/executa_comando.h"
#include "data/BaseDados.h"
#include "data/assinaturas/definicao_assinaturas.h"

namespace vestrana::cli {

namespace {

struct OpcoesAssinaturas {
    std::string db;
    std::string entidade;
    int definir = 0;
    std::optional<std::string> nome;
    std::optional<std::string> cargo;
    std::optional<std::string> cpf;
    std::optional<std::string> imprime;
};

const char* const kTitulosSlots[] = {"Assinatura da Esquerda", "Assinatura do Centro", "Assinatura da Direita"};

// The list item of the entity, which must be one the signature form lists.
std::string ItemDaEntidade(DefinicaoAssinaturas& definicao, const std::string& codEmp) {
    for (const std::string& item : definicao.ListaEntidades())
        if (DefinicaoAssinaturas::CodigoDoItem(item) == codEmp) return item;
    throw AppError("Entidade " + codEmp + " não cadastrada em TABEMPRESA.");
}

// The signature form's edits take upper case, accented letters too. A text
// that is not clean UTF-8 stays as given, so that the check before storing
// refuses it rather than a conversion changing it.
// Character by character, so that the text keeps its length: "ß" stays
// "ß" rather than becoming "SS".
std::string EmMaiusculas(const std::string& texto) {
    if (DefeitoTextoDigitado(texto)) return texto;
    QString maiusculas;
    for (const uint caractere : QString::fromStdString(texto).toUcs4()) {
        const QString original = QString::fromUcs4(reinterpret_cast<const char32_t*>(&caractere), 1);
        const QString convertido = original.toUpper();
        maiusculas += convertido.toUcs4().size() == 1 ? convertido : original;
    }
    return maiusculas.toStdString();
}

void Mostra(const std::string& item, const AssinaturasEntidade& assinaturas, bool gravada) {
    std::cout << "Entidade: " << item << (gravada ? "" : " (sem assinaturas definidas)") << "\n";
    for (int i = 0; i < 3; ++i) {
        const SlotAssinatura& slot = assinaturas[i];
        std::cout << i + 1 << " - " << kTitulosSlots[i] << " (mostrar no relatório: " << (slot.mostra ? "S" : "N")
                  << ")\n"
                  << "    Nome:  " << ControlesVisiveis(slot.nome) << "\n"
                  << "    Cargo: " << ControlesVisiveis(slot.cargo) << "\n"
                  << "    CPF:   " << ControlesVisiveis(slot.cpf) << "\n";
    }
}

void executa(const OpcoesAssinaturas& opcoes, Ui& ui) {
    Tdm dm(ConfereBanco(opcoes.db), PastaDocumentos(opcoes.db), ui);
    DefinicaoAssinaturas definicao(dm);
    std::string codEmp;
    try {
        codEmp = DefinicaoAssinaturas::CodigoDoItem(opcoes.entidade);
    } catch (const ConversionError&) {
        throw AppError("Entidade inválida: \"" + TextoParaMensagem(opcoes.entidade) +
                       "\". Informe o código numérico da entidade.");
    }
    const std::string item = ItemDaEntidade(definicao, codEmp);
    definicao.Carrega();
    bool gravada = false;
    AssinaturasEntidade assinaturas = definicao.Armazenadas(codEmp, &gravada);
    if (opcoes.definir > 0) {
        // Only the options given change, on the slots as stored at this moment.
        const bool gravou = definicao.Altera(codEmp, [&](AssinaturasEntidade& armazenadas) {
            SlotAssinatura& slot = armazenadas[opcoes.definir - 1];
            if (opcoes.nome) slot.nome = EmMaiusculas(*opcoes.nome);
            if (opcoes.cargo) slot.cargo = EmMaiusculas(*opcoes.cargo);
            if (opcoes.cpf) slot.cpf = EmMaiusculas(*opcoes.cpf);
            if (opcoes.imprime) slot.mostra = *opcoes.imprime == "S";
        });
        if (!gravou) throw AppError("O banco de dados recusou o documento das assinaturas; nada foi alterado.");
        std::cerr << "Salvo com Sucesso!\n";
        assinaturas = definicao.Armazenadas(codEmp, &gravada);
    }
    Mostra(item, assinaturas, gravada);
}

}  // namespace

void registerAssinaturasCommand(CLI::App& app) {
    auto opcoes = std::make_shared<OpcoesAssinaturas>();
    CLI::App* comando = app.add_subcommand("assinaturas", "Mostra ou define as assinaturas dos relatórios de uma entidade");
    comando->add_option("--db", opcoes->db, "Arquivo do banco de dados (padrão: o do TAVO.INI)");
    comando->add_option("--entidade", opcoes->entidade, "Código da entidade (0 = consolidado)")->required();
    auto* definir = comando->add_option("--definir", opcoes->definir, "Assinatura a definir: 1 esquerda, 2 centro, 3 direita")
                        ->check(CLI::Range(1, 3));
    comando->add_option("--nome", opcoes->nome, "Nome do signatário")->needs(definir);
    comando->add_option("--cargo", opcoes->cargo, "Cargo do signatário")->needs(definir);
    comando->add_option("--cpf", opcoes->cpf, "CPF do signatário")->needs(definir);
    comando->add_option("--imprime", opcoes->imprime, "S mostra a assinatura no relatório, N a esconde")
        ->check(CLI::IsMember({"S", "N"}))
        ->needs(definir);
    DefineExecucao(*comando, [opcoes](Ui& ui) { executa(*opcoes, ui); }, Proposito::Altera);
}

}  // namespace vestrana::cli
