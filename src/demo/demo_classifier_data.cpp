// Names of the codes the demo journal uses: sources, bindings, subfunctions,
// economic categories, revenue codes, and the bank accounts.
#include "demo/demo_data.h"

namespace vestrana::demo {

// The array is static, so the returned span and the literals its rows point to stay valid until
// the program ends, and callers can hold on to them without copying.
std::span<const NamedCode> SourceGroups() {
    // The groups from 91 on keep the second digit of the current group they continue: 92 goes with
    // 02 and 95 with 05, while 06 has no such partner. The expense lines draw on 01, 02, 05 and
    // 92, so removing one of these rows would leave a used code without a name.
    static const NamedCode sources[] = {
        {"01", "TESOURO"},
        {"02", "TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS - VINCULADOS"},
        {"03", "RECURSOS PRÓPRIOS DE FUNDOS ESPECIAIS DE DESPESA - VINCULADOS"},
        {"04", "RECURSOS PRÓPRIOS DA ADMINISTRAÇÃO INDIRETA"},
        {"05", "TRANSFERÊNCIAS E CONVÊNIOS FEDERAIS - VINCULADOS"},
        {"06", "OUTRAS FONTES DE RECURSOS"},
        {"07", "OPERAÇÕES DE CRÉDITO"},
        {"08", "EMENDAS PARLAMENTARES INDIVIDUAIS"},
        {"91", "TESOURO - EXERCÍCIOS ANTERIORES"},
        {"92", "TRANSFERÊNCIAS ESTADUAIS - EXERCÍCIOS ANTERIORES"},
        {"93", "FUNDOS ESPECIAIS - EXERCÍCIOS ANTERIORES"},
        {"94", "ADMINISTRAÇÃO INDIRETA - EXERCÍCIOS ANTERIORES"},
        {"95", "TRANSFERÊNCIAS FEDERAIS - EXERCÍCIOS ANTERIORES"},
        {"97", "OPERAÇÕES DE CRÉDITO - EXERCÍCIOS ANTERIORES"},
        {"98", "EMENDAS PARLAMENTARES - EXERCÍCIOS ANTERIORES"},
    };
    // The span takes its length from the array, so a row can be added or removed without a count
    // to keep in step.
    return sources;
}

// A binding is identified by group and code together. Neither is unique alone: group 220 has codes
// 001 and 002, and code 001 occurs under many groups.
std::span<const Binding> Bindings() {
    // Each pair must appear once. The expense lines and the bank accounts repeat these pairs as
    // plain text, so the compiler cannot notice a pair that is renamed here and left unchanged
    // there. The codes are strings because their leading zeros count: 001 and 010 under group 211
    // are two different bindings.
    static const Binding bindings[] = {
        {"110", "000", "GERAL"},
        {"200", "001", "EDUCAÇÃO - ADMINISTRAÇÃO GERAL"},
        {"200", "003", "EDUCAÇÃO - CONTA CENTRALIZADORA"},
        {"203", "001", "OPERAÇÃO DE CRÉDITO - EDUCAÇÃO"},
        {"204", "001", "CONVÊNIO ESTADUAL - MERENDA"},
        {"210", "001", "EDUCAÇÃO INFANTIL - RECURSOS PRÓPRIOS"},
        {"211", "001", "EDUCAÇÃO INFANTIL - RENDIMENTOS"},
        {"211", "010", "EDUCAÇÃO INFANTIL - DEPÓSITOS JUDICIAIS"},
        {"212", "001", "TRANSPORTE ESCOLAR - CONVÊNIO ESTADUAL"},
        {"220", "001", "ENSINO FUNDAMENTAL - RECURSOS PRÓPRIOS"},
        {"220", "002", "SALÁRIO-EDUCAÇÃO - QESE"},
        {"221", "001", "ENSINO FUNDAMENTAL - RENDIMENTOS"},
        {"221", "010", "ENSINO FUNDAMENTAL - DEPÓSITOS JUDICIAIS"},
        {"230", "001", "PNAE - ALIMENTAÇÃO ESCOLAR"},
        {"240", "001", "EDUCAÇÃO ESPECIAL - RECURSOS PRÓPRIOS"},
        {"240", "002", "PNATE - TRANSPORTE ESCOLAR"},
        {"241", "001", "EDUCAÇÃO ESPECIAL - RENDIMENTOS"},
        {"250", "001", "FUNDEF - OUTRAS DESPESAS"},
        {"251", "001", "FUNDEF - MAGISTÉRIO"},
        {"252", "001", "FUNDEF - DEMAIS PROFISSIONAIS"},
        {"253", "001", "FUNDEF - RENDIMENTOS"},
        {"261", "001", "FUNDEB - PROFISSIONAIS DA EDUCAÇÃO BÁSICA"},
        {"261", "003", "FUNDEB - PROFISSIONAIS - VAAR"},
        {"262", "001", "FUNDEB - OUTRAS DESPESAS"},
        {"263", "001", "COMPLEMENTAÇÃO DA UNIÃO - VAAF"},
        {"263", "002", "COMPLEMENTAÇÃO DA UNIÃO - VAAT"},
        {"263", "003", "COMPLEMENTAÇÃO DA UNIÃO - VAAR"},
        {"263", "004", "COMPLEMENTAÇÃO DA UNIÃO - ETI"},
        {"271", "001", "FUNDEB - PROFISSIONAIS - EJA"},
        {"272", "001", "FUNDEB - PROFISSIONAIS - EDUCAÇÃO ESPECIAL"},
        {"274", "001", "FUNDEB - OUTRAS - TRANSPORTE"},
        {"280", "001", "CONVÊNIO FNDE - CONSTRUÇÃO DE ESCOLAS"},
        {"300", "001", "SAÚDE - RECURSOS PRÓPRIOS"},
    };
    return bindings;
}

// Names only the subfunction; the function is a separate field of the expense line, so 122 has the
// same name here whether a line belongs to function 12 or 04.
std::span<const NamedCode> Subfunctions() {
    static const NamedCode subfunctions[] = {
        {"122", "ADMINISTRAÇÃO GERAL"},
        {"128", "FORMAÇÃO DE RECURSOS HUMANOS"},
        {"301", "ATENÇÃO BÁSICA"},
        {"302", "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"},
        {"306", "ALIMENTAÇÃO E NUTRIÇÃO"},
        {"361", "ENSINO FUNDAMENTAL"},
        {"362", "ENSINO MÉDIO"},
        {"363", "ENSINO PROFISSIONAL"},
        {"364", "ENSINO SUPERIOR"},
        {"365", "EDUCAÇÃO INFANTIL"},
        {"366", "EDUCAÇÃO DE JOVENS E ADULTOS"},
        {"367", "EDUCAÇÃO ESPECIAL"},
        {"368", "EDUCAÇÃO BÁSICA"},
        {"369", "EDUCAÇÃO PROFISSIONAL E TECNOLÓGICA"},
        {"452", "SERVIÇOS URBANOS"},
        {"782", "TRANSPORTE RODOVIÁRIO"},
    };
    return subfunctions;
}

// Holds both the general categories of budget lines and the detailed ones a commitment may carry
// instead, so a lookup for either finds its name in one table.
std::span<const NamedCode> Categories() {
    static const NamedCode categories[] = {
        {"3.1.90.01.00", "APOSENTADORIAS E REFORMAS"},
        {"3.1.90.03.00", "PENSÕES"},
        {"3.1.90.05.21", "OUTROS BENEFÍCIOS PREVIDENCIÁRIOS - INATIVOS"},
        {"3.1.90.11.00", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
        {"3.1.90.11.01", "VENCIMENTOS E SALÁRIOS"},
        {"3.1.90.11.43", "13º SALÁRIO"},
        {"3.1.90.13.00", "OBRIGAÇÕES PATRONAIS"},
        {"3.1.90.16.00", "OUTRAS DESPESAS VARIÁVEIS - PESSOAL CIVIL"},
        {"3.1.90.91.10", "SENTENÇAS JUDICIAIS - INATIVOS"},
        {"3.1.91.13.00", "OBRIGAÇÕES PATRONAIS - INTRAORÇAMENTÁRIAS"},
        {"3.3.71.70.00", "RATEIO PELA PARTICIPAÇÃO EM CONSÓRCIO PÚBLICO"},
        {"3.3.90.30.00", "MATERIAL DE CONSUMO"},
        {"3.3.90.30.07", "GÊNEROS DE ALIMENTAÇÃO"},
        {"3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
        {"3.3.90.47.12", "CONTRIBUIÇÃO PARA O PIS/PASEP"},
        {"3.3.90.59.00", "PENSÕES ESPECIAIS"},
        {"3.3.91.39.44", "SERVIÇOS DE ÁGUA E ESGOTO - INTRAORÇAMENTÁRIOS"},
        {"4.4.90.51.00", "OBRAS E INSTALAÇÕES"},
        {"4.4.90.52.00", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
    };
    return categories;
}

// Unlike the expense categories, these codes have no dots. They are kept in ascending order, which
// makes a duplicate easy to spot when a code is added.
std::span<const NamedCode> RevenueNames() {
    // Some revenues appear under two codes: IPTU principal is 11120111 in the earlier coding and
    // 11125001 in the current one. The suffix in the name tells them apart, so the earlier rows
    // are not duplicates to be merged.
    static const NamedCode names[] = {
        {"11120111", "IPTU - PRINCIPAL (CÓDIGO ANTERIOR)"},
        {"11120112", "IPTU - MULTAS E JUROS (CÓDIGO ANTERIOR)"},
        {"11120113", "IPTU - DÍVIDA ATIVA (CÓDIGO ANTERIOR)"},
        {"11125001", "IPTU - PRINCIPAL"},
        {"11125002", "IPTU - MULTAS E JUROS DE MORA"},
        {"11125003", "IPTU - DÍVIDA ATIVA"},
        {"11125004", "IPTU - MULTAS E JUROS DA DÍVIDA ATIVA"},
        {"11125301", "ITBI - PRINCIPAL"},
        {"11125302", "ITBI - MULTAS E JUROS DE MORA"},
        {"11125303", "ITBI - DÍVIDA ATIVA"},
        {"11130311", "IRRF - TRABALHO - PRINCIPAL"},
        {"11130321", "IRRF - OUTROS RENDIMENTOS - PRINCIPAL"},
        {"11130341", "IRRF - REMESSAS AO EXTERIOR - PRINCIPAL"},
        {"11145111", "ISSQN - PRINCIPAL"},
        {"11145112", "ISS - MULTAS E JUROS DE MORA"},
        {"11145113", "ISS - DÍVIDA ATIVA"},
        {"11145114", "ISS - MULTAS E JUROS DA DÍVIDA ATIVA"},
        {"11145121", "ISS - SIMPLES NACIONAL - PRINCIPAL"},
        {"11145123", "ISS - SIMPLES NACIONAL - DÍVIDA ATIVA"},
        {"11220111", "TAXA DE FISCALIZAÇÃO DE FUNCIONAMENTO"},
        {"13210011", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS - PRINCIPAL"},
        {"17115111", "COTA-PARTE DO FPM - COTA MENSAL"},
        {"17115121", "COTA-PARTE DO FPM - 1% DEZEMBRO"},
        {"17115131", "COTA-PARTE DO FPM - 1% JULHO"},
        {"17115201", "COTA-PARTE DO ITR"},
        {"17115501", "COTA-PARTE DO IOF-OURO"},
        {"17145001", "TRANSFERÊNCIA DO SALÁRIO-EDUCAÇÃO"},
        {"17145101", "TRANSFERÊNCIAS DO PNAE"},
        {"17145201", "TRANSFERÊNCIAS DO PNATE"},
        {"17155001", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAT"},
        {"17155101", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAF"},
        {"17155201", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - VAAR"},
        {"17155301", "COMPLEMENTAÇÃO DA UNIÃO AO FUNDEB - ETI"},
        {"17196101", "TRANSFERÊNCIAS DA LEI COMPLEMENTAR 176/2020"},
        {"17215001", "COTA-PARTE DO ICMS"},
        {"17215101", "COTA-PARTE DO IPVA"},
        {"17215201", "COTA-PARTE DO IPI - EXPORTAÇÃO"},
        {"17225201", "CONVÊNIO ESTADUAL - MERENDA ESCOLAR"},
        {"17245101", "TRANSFERÊNCIA ESTADUAL - TRANSPORTE ESCOLAR"},
        {"17295301", "COTA-PARTE DA CIDE"},
        {"17515001", "TRANSFERÊNCIAS DO FUNDEB - PRINCIPAL"},
        {"19225101", "RESTITUIÇÕES DO FUNDEB"},
        {"21125001", "OPERAÇÃO DE CRÉDITO - EDUCAÇÃO"},
        {"24145101", "CONVÊNIO FNDE - CONSTRUÇÃO DE ESCOLAS"},
    };
    return names;
}

// Accounts refer to bindings by the same group and code pair as the table above, and several
// accounts may share one: 2001 and 2002 both belong to 261/001. A binding therefore does not
// identify an account; the account number does.
std::span<const BankAccount> BankAccounts() {
    // Branch numbers and check digits are text: 0412 would lose its zero as a number, and account
    // 2001 has the check digit X. The last row leaves the binding and both XML fields null, so
    // code reading these four fields must test for a null pointer before making a string of them.
    static const BankAccount accounts[] = {
        {"1001", "001", "0412", "MOVIMENTO GERAL", "110", "000", "54120", "3"},
        {"2001", "001", "0412", "FUNDEB", "261", "001", "61001", "X"},
        {"2002", "001", "0412", "FUNDEB APLIC", "261", "001", "61002", "8"},
        {"2003", "104", "1290", "SALARIO EDUCACAO", "220", "002", "20030", "5"},
        {"2004", "104", "1290", "PNAE", "230", "001", "20041", "1"},
        {"2005", "001", "0412", "EDUCACAO PROPRIA", "220", "001", "62005", "0"},
        {"2006", "001", "0412", "ENSINO CENTRAL", "200", "003", "62006", "9"},
        {"2007", "104", "1290", "PNATE", "240", "002", "20077", "2"},
        {"2008", "001", "0412", "VAAT", "263", "002", "63008", "4"},
        {"2009", "001", "0412", "FUNDEF SALDO", "251", "001", "63009", "6"},
        {"2010", "237", "3310", "MERENDA ESTADUAL", nullptr, nullptr, nullptr, nullptr},
    };
    return accounts;
}

}  // namespace vestrana::demo
