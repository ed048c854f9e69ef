/*
 * Fills a combo box with period choices and reads one back from the PeriodoEscolhido stored in the
 * item.
 */
#include "app/listas_periodo.h"

#include <QComboBox>

namespace vestrana {

namespace {

void acrescenta(QComboBox& lista, const PeriodoEscolhido& escolha) {
    lista.addItem(QString::fromStdString(escolha.item()), QVariant::fromValue(escolha));
}

}  // namespace

void AcrescentaTrimestres(QComboBox& lista) {
    for (int numero = 1; numero <= 4; ++numero) acrescenta(lista, PeriodoEscolhido(Trimestre(numero)));
    // Qt makes the first item added to an empty list current; this undoes it.
    lista.setCurrentIndex(-1);
}

void AcrescentaMeses(QComboBox& lista) {
    for (int mes = 1; mes <= 12; ++mes) acrescenta(lista, PeriodoEscolhido::DoMes(mes));
    lista.setCurrentIndex(-1);
}

PeriodoEscolhido EscolhaDaLista(const QComboBox& lista) {
    const QVariant valor = lista.currentData();
    // At index -1 the value is an invalid QVariant, which converts to nothing, so a default-built
    // choice is returned.
    return valor.canConvert<PeriodoEscolhido>() ? valor.value<PeriodoEscolhido>() : PeriodoEscolhido();
}

}  // namespace vestrana
