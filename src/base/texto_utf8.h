#pragma once
// Checks on a UTF-8 text before it goes into a document other programs read:
// how many characters it has, and whether every character is one an XML 1.0
// document may carry as text typed by a person.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vestrana {

// Characters (code points) of a UTF-8 text; a byte that does not belong to a
// well-formed sequence counts as one.
std::size_t ContaCaracteres(std::string_view texto);

// The text with every control character (C0, DEL, C1) other than those in
// `permitidos` written visibly as \xHH or \uHHHH, and every byte that is not
// UTF-8 as \xHH: safe on a terminal, whatever the database held.
std::string ControlesVisiveis(std::string_view texto, std::string_view permitidos = {});

// The text as a message quotes it: whole up to `maximo` characters, else its
// beginning, cut between characters, and how many characters it has.
std::string TextoParaMensagem(std::string_view texto, std::size_t maximo = 60);

// Why the text may not be stored as typed text (Portuguese, for a message),
// or nothing when it may: bytes that are not UTF-8, control characters
// (tabulation, line breaks, ESC, DEL and the C1 range) and the characters XML
// 1.0 forbids.
std::optional<std::string> DefeitoTextoDigitado(std::string_view texto);

// The same for a text read from a document: only what XML 1.0 forbids
// (bytes that are not UTF-8, control characters other than tabulation and
// line breaks, U+FFFE and U+FFFF).
std::optional<std::string> DefeitoTextoXml(std::string_view texto);

}  // namespace vestrana
