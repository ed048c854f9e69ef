#pragma once
// The question asked in the application before a report of an entity that
// has no signature record: define them now, or print without them. The
// command line never asks.
#include <functional>
#include <string>

namespace vestrana {

class Tdm;

// The question's text for the entity code.
std::string TextoPerguntaAssinatura(const std::string& codEmp);

// Loads the signatures for the report of `codEmp` (Tdm::VerificaAssinatura)
// and, when the entity has no record, asks. "Sim" runs `abreDefinicao` (the
// signature form, modal) and loads the document again, so the report prints
// what was saved; "Não" prints without signatures. The result is what
// VerificaAssinatura gives: true when the signature dataset is bound.
bool VerificaAssinaturaPerguntando(Tdm& dm, const std::string& codEmp, const std::function<void()>& abreDefinicao);

}  // namespace vestrana
