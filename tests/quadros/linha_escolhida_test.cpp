// The row a --linha text chooses: pairs split at the commas a field follows;
// another comma belongs to the value. A bad text is quoted short.
#include "quadros/origem/linha_escolhida.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"

namespace vestrana {
namespace {

TEST(LinhaEscolhida, AValueMayHoldACommaNotFollowedByAField) {
    EXPECT_EQ(LeChaveLinha("SEQ=21,DESCRICAO=OUTRAS, EXCETO FUNDEB"),
              (ChaveLinha{{"SEQ", "21"}, {"DESCRICAO", "OUTRAS, EXCETO FUNDEB"}}));
    EXPECT_EQ(LeChaveLinha("NOME=A\\B"), (ChaveLinha{{"NOME", "A\\B"}}));
    EXPECT_EQ(LeChaveLinha("SEQ="), (ChaveLinha{{"SEQ", ""}}));
    for (const std::string malformada : {"SEQ", "=4", ",SEQ=4"})
        EXPECT_THROW(LeChaveLinha(malformada), AppError) << malformada;
    try {
        LeChaveLinha(std::string(500, 'x'));
        FAIL();
    } catch (const AppError& erro) {
        EXPECT_THAT(erro.what(), ::testing::HasSubstr("... (500 caracteres)"));
    }
}

}  // namespace
}  // namespace vestrana
