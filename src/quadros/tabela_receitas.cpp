/*
 * Defines the fields of two revenue tables and appends their rows, one append and post per row.
 * The two writers differ in rounding: the revenue row rounds both amounts itself, the captioned
 * row stores them as they come, so a caller that wants two decimals there must round first.
 */
#include "quadros/tabela_receitas.h"

#include "quadros/origem/celula_origem.h"

namespace vestrana {

const std::vector<FieldDef>& CamposTabelaReceitas() {
    // A static list, built once; callers share it by reference.
    static const std::vector<FieldDef> campos{
        {"ORDEM", FieldType::Integer},     {"GRUPO", FieldType::String, 80}, {"SUBGRUPO", FieldType::String, 80},
        {"TITULO", FieldType::String, 80}, {"VALOR1", FieldType::Double},    {"VALOR2", FieldType::Double},
    };
    return campos;
}

void GravaLinhaReceita(DataSet& cds, int ordem, const std::string& grupo, const std::string& subgrupo,
                       const std::string& titulo, const Montante& prevista, const Montante& arrecadada) {
    cds.append();
    cds.fieldByName("ORDEM").setValue(ordem);
    cds.fieldByName("GRUPO").setValue(grupo);
    cds.fieldByName("SUBGRUPO").setValue(subgrupo);
    cds.fieldByName("TITULO").setValue(titulo);
    // Rounded here, so 10.126 is stored as 10.13.
    GravaMontante(cds, "VALOR1", Arredondado(prevista));
    GravaMontante(cds, "VALOR2", Arredondado(arrecadada));
    cds.post();
}

const std::vector<FieldDef>& CamposTabelaColunas() {
    static const std::vector<FieldDef> campos{
        {"ORDEM", FieldType::Integer},      {"GRUPO", FieldType::String, 80}, {"COLUNA1", FieldType::String, 80},
        {"COLUNA2", FieldType::String, 80}, {"VALOR1", FieldType::Double},    {"VALOR2", FieldType::Double},
    };
    return campos;
}

void GravaLinhaColunas(DataSet& cds, int ordem, const std::string& grupo, const Variant& coluna1,
                       const std::optional<Montante>& valor1, const std::string& coluna2, const Montante& valor2) {
    cds.append();
    cds.fieldByName("ORDEM").setValue(ordem);
    cds.fieldByName("GRUPO").setValue(grupo);
    cds.fieldByName("COLUNA1").setValue(coluna1);
    // No amount means no write, which differs from writing 0: the field stays null under its
    // caption.
    if (valor1) GravaMontante(cds, "VALOR1", *valor1);
    cds.fieldByName("COLUNA2").setValue(coluna2);
    GravaMontante(cds, "VALOR2", valor2);
    cds.post();
}

}  // namespace vestrana
