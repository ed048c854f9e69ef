/*
 * Writes a dataset as a DATAPACKET XML document and loads one back. Saving emits the field
 * definitions and then a ROW per stored row, without row states or a change log. Loading reads the
 * definitions, the change log and the rows in that order, folds logged modifications into their
 * originals, and hands the result to the dataset in one call. Rows are numbered from 1, as the
 * change log refers to them. Format errors go through invalid(), which throws DataSetError.
 */
#include "dataset/xml_packet.h"

#include <charconv>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "base/errors.h"
#include "dataset/packet_values.h"

namespace vestrana {

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" standalone=\"yes\"?>  ";
// Bits of the RowState attribute, tested with & so that a row may carry several.
constexpr int kRowDeleted = 2;
constexpr int kRowModified = 8;

[[noreturn]] void invalid(const std::string& detail) { throw DataSetError("Documento XML inválido: " + detail); }

pugi::xml_node requireChild(pugi::xml_node parent, const char* name) {
    pugi::xml_node child = parent.child(name);
    if (!child) invalid(std::string("falta o elemento ") + name + " dentro de " + parent.name());
    return child;
}

int integerAttribute(pugi::xml_node node, const char* name, const std::string& context) {
    const std::string text = node.attribute(name).value();
    int value = 0;
    // A missing attribute reads as "" in pugixml and is refused with the same message as a bad
    // number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        invalid(context + ": " + name + " \"" + text + "\" não é um número inteiro");
    return value;
}

FieldDef readField(pugi::xml_node node) {
    FieldDef def;
    def.name = node.attribute("attrname").value();
    if (def.name.empty()) invalid("FIELD sem attrname");
    const std::string fieldtype = node.attribute("fieldtype").value();
    const auto type = FieldTypeOfPacket(fieldtype, node.attribute("SUBTYPE").value());
    if (!type) invalid("o campo '" + def.name + "' tem o tipo desconhecido \"" + fieldtype + "\"");
    def.type = *type;
    if (def.type == FieldType::String) {
        // WIDTH is demanded only of strings, the one type for which SaveToXmlPacket writes it.
        if (!node.attribute("WIDTH")) invalid("o campo '" + def.name + "' não tem WIDTH");
        def.size = integerAttribute(node, "WIDTH", "campo '" + def.name + "'");
    }
    def.required = node.attribute("required").as_bool();
    return def;
}

std::vector<FieldDef> readFields(pugi::xml_node metadata) {
    std::vector<FieldDef> defs;
    std::map<std::string, bool> seen;
    for (pugi::xml_node node : requireChild(metadata, "FIELDS").children("FIELD")) {
        FieldDef def = readField(node);
        // Names that differ only in case count as duplicates; the definition keeps its own
        // spelling.
        std::string upper = def.name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (seen[upper]) invalid("o campo '" + def.name + "' aparece duas vezes");
        seen[upper] = true;
        defs.push_back(std::move(def));
    }
    if (defs.empty()) invalid("nenhum campo em METADATA/FIELDS");
    return defs;
}

// CHANGE_LOG is a list of triples: row, original row, change kind.
std::map<int, int> originalsOf(pugi::xml_node metadata) {
    // Maps a row number to the number of the row it replaces; triples with original 0 are skipped,
    // so "1 0 4 2 1 8" yields only 2 -> 1.
    std::map<int, int> originals;
    // Without PARAMS or CHANGE_LOG, pugixml's null handles yield "", so the loop reads nothing and
    // the map stays empty.
    std::istringstream log(metadata.child("PARAMS").attribute("CHANGE_LOG").value());
    int row = 0, original = 0, kind = 0;
    while (log >> row >> original >> kind)
        if (original != 0) originals[row] = original;
    // The loop ends at the first failed read; when a stray character caused it before the end of
    // the text, eof() is not set.
    if (!log.eof()) invalid("CHANGE_LOG malformado");
    return originals;
}

// present tells an attribute that was given from one left out, which mergedRows needs to know
// which values to inherit.
struct PacketRow {
    int state = 0;
    std::vector<Variant> values;
    std::vector<bool> present;
};

PacketRow readRow(pugi::xml_node node, int number, const std::vector<FieldDef>& defs) {
    PacketRow row{0, std::vector<Variant>(defs.size()), std::vector<bool>(defs.size(), false)};
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        // RowState is not a field, so it must be taken before the lookup that refuses unknown
        // names.
        if (name == "RowState") {
            row.state = integerAttribute(node, "RowState", "linha " + std::to_string(number));
            continue;
        }
        // Names must match the definition exactly, case included.
        int index = -1;
        for (std::size_t i = 0; i < defs.size() && index < 0; ++i)
            if (defs[i].name == name) index = static_cast<int>(i);
        if (index < 0) invalid("a linha " + std::to_string(number) + " tem o atributo '" + name + "', que não é campo");
        // The conversion error is turned into a DataSetError that names the field and the row.
        try {
            row.values[index] = PacketValue(defs[index], attribute.value());
        } catch (const ConversionError& e) {
            invalid("valor impróprio para o campo '" + name + "' na linha " + std::to_string(number) + ": " + e.what());
        }
        row.present[index] = true;
    }
    return row;
}

// The rows as they stand after the change log: deleted ones dropped, each
// modification merged over the row it replaces.
std::vector<std::vector<Variant>> mergedRows(std::vector<PacketRow>& rows, const std::map<int, int>& originals) {
    // Indexed by row number, hence one extra slot; slot 0 stays unused.
    std::vector<bool> replaced(rows.size() + 1, false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (!(rows[i].state & kRowModified) || !originals.contains(number)) continue;
        const int original = originals.at(number);
        // An original has to come earlier. That keeps the index valid and means the base row is
        // already merged: if 2 replaces 1 and 3 replaces 2, row 3 also gets what row 2 took from
        // row 1.
        if (original < 1 || original >= number) invalid("CHANGE_LOG aponta para uma linha inexistente");
        replaced[original] = true;
        const PacketRow& base = rows[original - 1];
        for (std::size_t f = 0; f < rows[i].values.size(); ++f)
            if (!rows[i].present[f]) rows[i].values[f] = base.values[f];
    }
    std::vector<std::vector<Variant>> result;
    // Values are moved out only now, because the loop above still reads originals through base.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!(rows[i].state & kRowDeleted) && !replaced[i + 1]) result.push_back(std::move(rows[i].values));
    return result;
}

}  // namespace

std::string SaveToXmlPacket(const DataSet& dataset) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DATAPACKET");
    root.append_attribute("Version") = "2.0";
    pugi::xml_node metadata = root.append_child("METADATA");
    pugi::xml_node fields = metadata.append_child("FIELDS");
    const auto& defs = dataset.fieldDefs();
    for (const FieldDef& def : defs) {
        pugi::xml_node field = fields.append_child("FIELD");
        const PacketFieldType type = PacketTypeOf(def.type);
        field.append_attribute("attrname") = def.name.c_str();
        field.append_attribute("fieldtype") = type.fieldtype;
        if (type.subtype) field.append_attribute("SUBTYPE") = type.subtype;
        if (def.type == FieldType::String) field.append_attribute("WIDTH") = def.size;
        if (def.required) field.append_attribute("required") = "true";
    }
    // Left empty: the rows written are the final ones, so a later load finds nothing to merge.
    metadata.append_child("PARAMS");
    pugi::xml_node rowdata = root.append_child("ROWDATA");
    if (!defs.empty()) {
        // A second cursor walks every stored row in insertion order, whatever
        // the dataset's own filter, index and position; a closed dataset keeps
        // its rows, so the cursor opens to reach them.
        const auto stored = dataset.cloneCursor();
        stored->open();
        for (stored->first(); !stored->eof(); stored->next()) {
            pugi::xml_node row = rowdata.append_child("ROW");
            for (std::size_t i = 0; i < defs.size(); ++i) {
                const Variant& value = stored->field(static_cast<int>(i)).value();
                // A null is written as a missing attribute, for which readRow leaves a default
                // Variant.
                if (!value.isNull()) row.append_attribute(defs[i].name.c_str()) = PacketText(defs[i], value).c_str();
            }
        }
    }
    std::ostringstream out;
    out << kDeclaration;
    // The raw format adds no indentation, and pugixml's own declaration is suppressed because
    // kDeclaration has already been written.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    out << '\n';
    return out.str();
}

void LoadFromXmlPacket(DataSet& dataset, std::string_view document) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) invalid("erro de sintaxe perto da posição " + std::to_string(parsed.offset));
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "DATAPACKET") invalid("o elemento raiz não é DATAPACKET");
    pugi::xml_node metadata = requireChild(root, "METADATA");
    std::vector<FieldDef> defs = readFields(metadata);
    const std::map<int, int> originals = originalsOf(metadata);
    std::vector<PacketRow> rows;
    for (pugi::xml_node node : requireChild(root, "ROWDATA").children("ROW"))
        rows.push_back(readRow(node, static_cast<int>(rows.size()) + 1, defs));
    // replaceContent runs only after the whole document has been read and merged without error, so
    // a bad packet leaves the dataset's content untouched.
    dataset.replaceContent(std::move(defs), mergedRows(rows, originals));
}

}  // namespace vestrana
