#pragma once
// Small datasets and queries on laid-out pages for the report engine tests.
#include <algorithm>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "reports/engine/page.h"

namespace vestrana::report::testing {

// The page margin of the test layouts (mm), the money mask and the ellipsis
// a cut text ends with.
inline constexpr double kMargin = 6.35;
inline const std::string kMoney = "#,0.00;-#,0.00";
inline const std::string kEllipsis = "\u2026";

inline void Fill(DataSet& dataset, std::vector<FieldDef> defs, const std::vector<std::vector<Variant>>& rows) {
    dataset.replaceContent(std::move(defs), rows);
}

// What a text item prints, its lines joined by a blank.
inline std::string Printed(const TextItem& item) {
    std::string text;
    for (const std::string& line : item.lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

inline std::vector<const TextItem*> TextItems(const Page& page) {
    std::vector<const TextItem*> texts;
    for (const PageItem& item : page.items)
        if (const auto* text = std::get_if<TextItem>(&item)) texts.push_back(text);
    return texts;
}

// Every text printed on the page, in the order it was laid out.
inline std::vector<std::string> Texts(const Page& page) {
    std::vector<std::string> texts;
    for (const TextItem* item : TextItems(page)) texts.push_back(Printed(*item));
    return texts;
}

// The first item printing exactly `text` on the page; null when none does.
inline const TextItem* Find(const Page& page, const std::string& text) {
    for (const TextItem* item : TextItems(page))
        if (Printed(*item) == text) return item;
    return nullptr;
}

// Index of the first page printing `text`; -1 when none does.
inline int PageOf(const Document& document, const std::string& text) {
    for (std::size_t i = 0; i < document.pages.size(); ++i)
        if (Find(document.pages[i], text)) return static_cast<int>(i);
    return -1;
}

template <class Item>
std::vector<const Item*> ItemsOf(const Page& page) {
    std::vector<const Item*> items;
    for (const PageItem& item : page.items)
        if (const auto* typed = std::get_if<Item>(&item)) items.push_back(typed);
    return items;
}

}  // namespace vestrana::report::testing
