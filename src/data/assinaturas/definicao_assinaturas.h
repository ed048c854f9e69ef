#pragma once
// The signature settings of each entity, as the signature form and the
// command line read and write them: three slots (left, centre, right) in the
// stored signature document, one record per entity, loaded into the data
// module's signature dataset. A slot can be filled from the entity table's
// columns of a role (authority, accountant, treasurer, ...).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vestrana {

class Tdm;

enum class LadoAssinatura { Esquerda = 0, Centro = 1, Direita = 2 };

struct SlotAssinatura {
    bool mostra = true;
    std::string nome;
    std::string cargo;
    std::string cpf;
    int tipo = 0;  // index of the role list, 0 = none
    bool operator==(const SlotAssinatura&) const = default;
};

using AssinaturasEntidade = std::array<SlotAssinatura, 3>;

// "ESQUERDA", "CENTRO", "DIREITA": the suffix of the slot's fields.
const char* SufixoLado(LadoAssinatura lado);

// The role list of every slot, index 0 empty.
const std::vector<std::string>& PapeisAssinatura();

class DefinicaoAssinaturas {
public:
    explicit DefinicaoAssinaturas(Tdm& dm);

    // "0 - CONSOLIDADO" and then "EMPRESA - NOME" per entity, or nothing
    // when the entity table is empty.
    std::vector<std::string> ListaEntidades();

    // The entity code of a list item: the number before " - ", without
    // leading zeros. A code that is not a number throws ConversionError.
    static std::string CodigoDoItem(const std::string& item);

    // Reads the stored document again into the signature dataset.
    void Carrega();

    // The stored slots of the entity; every slot shown and empty when the
    // entity has no record. `gravada` tells which.
    AssinaturasEntidade Armazenadas(const std::string& codEmp, bool* gravada = nullptr);

    // Name, role title and CPF of the role `tipo` (1 to 5) from the entity
    // table; none for a blank role or an entity without a row ("0").
    std::optional<SlotAssinatura> DoCadastro(const std::string& codEmp, int tipo);

    // Stores the three slots of the entity in the document. True once the
    // store committed; false when the database refused it (nothing changed).
    // A value too long for its field or with control characters throws
    // AppError naming the field, before anything is written.
    bool Grava(const std::string& codEmp, const AssinaturasEntidade& assinaturas);

    // Changes the entity's slots as stored at this moment: `altera` gets the
    // stored slots (every slot shown and empty for an entity without a
    // record) read again under the document's lock, so that others saving
    // other entities at the same time keep their changes. Then as Grava; a
    // writer that collides with another even so is told to try again
    // (AppError). The signature dataset shows the stored document afterwards.
    bool Altera(const std::string& codEmp, const std::function<void(AssinaturasEntidade&)>& altera);

    // The document's path: data folder + the document name.
    std::string caminhoDocumento() const;

private:
    Tdm& dm_;
};

}  // namespace vestrana
