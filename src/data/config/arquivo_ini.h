#pragma once
// A profile (INI) file as the suite writes it: section and key names are
// case-insensitive, values are text, and saving keeps the file's other lines.
#include <memory>
#include <string>

namespace vestrana {

class ArquivoIni {
public:
    // Reads the file; a missing file reads as empty. A file that is not a
    // profile file (binary content, a broken section header) throws AppError
    // naming the file and the line.
    explicit ArquivoIni(std::string caminho);
    ~ArquivoIni();

    bool existe() const { return existe_; }
    const std::string& caminho() const { return caminho_; }
    std::string le(const std::string& secao, const std::string& chave, const std::string& padrao = "") const;
    void grava(const std::string& secao, const std::string& chave, const std::string& valor);
    void salva() const;

private:
    struct Dados;
    std::string caminho_;
    bool existe_ = false;
    std::unique_ptr<Dados> dados_;
};

// The file of that name in the folder, found without regard to case (the
// suite names it "TAVO.INI" and "Tavo.ini" alike); the plain path when none.
std::string ArquivoSemCaixa(const std::string& pasta, const std::string& nome);

}  // namespace vestrana
