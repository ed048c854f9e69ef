#include "base/funcoes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/errors.h"
#include "base/texto_decimal.h"
#include "base/version.h"

namespace vestrana {

namespace {

// Adds one unit to the last digit of a decimal digit string, carrying left.
void incrementDigits(std::string& digits) {
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    // Reached only when every digit was 9: 99 has become 00 and now turns into 100.
    digits.insert(digits.begin(), '1');
}

}  // namespace

double Arredonda(int casas, double valor) {
    if (!std::isfinite(valor) || valor == 0.0) return valor;
    // A double's exact decimal expansion has at most 1074 fraction digits:
    // printing that many is exact, so the half test below sees the true value.
    const std::string text = TextoFixo(std::fabs(valor), 1100);
    const auto point = text.find('.');
    std::string integerPart = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    std::string kept = integerPart + fraction.substr(0, casas);
    const std::string rest = fraction.substr(casas);
    // A first dropped digit of 5 or more is the half or above: an exact half
    // goes away from zero like anything above it.
    if (!rest.empty() && rest[0] >= '5') incrementDigits(kept);
    std::string decimal = kept;
    if (casas > 0) decimal.insert(decimal.size() - casas, ".");
    const double result = LeDecimal(decimal).value_or(0.0);
    return valor < 0 ? -result : result;
}

int UltimoDiaMes(int mes, int ano) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) throw ConversionError("Mês inválido: " + std::to_string(mes));
    if (mes == 2) {
        // Century years need the 400 test: 2000 has 29 days, 1900 has 28.
        const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
        return bissexto ? 29 : 28;
    }
    return dias[mes - 1];
}

bool TextoEmBranco(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return c == ' '; });
}

std::string SoDigitos(const std::string& texto) {
    std::string out;
    for (char c : texto)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string DigitosComZeros(const std::string& texto, int largura) {
    std::string digits = SoDigitos(texto);
    if (static_cast<int>(digits.size()) < largura)
        digits.insert(0, largura - digits.size(), '0');
    // With a width of 4, "12-3" gives 0123 and "123456" gives 3456.
    return digits.substr(digits.size() - largura);
}

std::string ZerosEsquerda(const std::string& texto, int largura) {
    const std::string trimmed = Apara(texto);
    // A plus sign is taken, as the suite's other modules take it.
    const std::string_view digitos =
        trimmed.size() > 1 && trimmed[0] == '+' && trimmed[1] != '-' ? std::string_view(trimmed).substr(1) : trimmed;
    const std::optional<long long> value = LeInteiro(digitos);
    if (!value) throw ConversionError("'" + texto + "' não é um valor inteiro válido");
    std::string out = std::to_string(*value);
    if (static_cast<int>(out.size()) < largura) out.insert(0, largura - out.size(), '0');
    return out;
}

std::string CompletaZeros(const std::string& texto, int largura) {
    // The max keeps a negative width from becoming a huge unsigned length, which would keep the
    // whole text.
    std::string out = texto.substr(0, std::max(0, largura));
    if (static_cast<int>(out.size()) < largura) out.insert(0, largura - out.size(), '0');
    return out;
}

std::string Apara(const std::string& texto) {
    // The unsigned cast matters: where char is signed, the bytes of accented letters are negative
    // and would be trimmed as blanks.
    const auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t inicio = 0, fim = texto.size();
    while (inicio < fim && branco(texto[inicio])) ++inicio;
    while (fim > inicio && branco(texto[fim - 1])) --fim;
    return texto.substr(inicio, fim - inicio);
}

std::string_view SemBrancosFinais(std::string_view texto) {
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    // The view still points into the caller's storage, so it must not outlive it.
    return texto;
}

std::string Maiusculas(std::string texto) {
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

std::string VersaoArquivo() { return VESTRANA_VERSION; }

}  // namespace vestrana
