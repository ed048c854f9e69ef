#pragma once
// The period windows' lists of quarters and months. Each item carries its
// choice as its value, so what was chosen is read from the item, never from
// the text it shows.
#include <QMetaType>

#include "quadros/periodo_escolhido.h"

class QComboBox;

Q_DECLARE_METATYPE(vestrana::PeriodoEscolhido)

namespace vestrana {

// The quarters' items, in order, with none chosen.
void AcrescentaTrimestres(QComboBox& lista);
// The twelve months' items, in order, with none chosen.
void AcrescentaMeses(QComboBox& lista);
// The choice of the current item; dates of the user's own when none is.
PeriodoEscolhido EscolhaDaLista(const QComboBox& lista);

}  // namespace vestrana
