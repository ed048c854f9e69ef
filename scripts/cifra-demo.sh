# The demo's own cipher settings, sourced by the demo scripts: the users of
# the demo database's SENHA and the host handshake are enciphered under them.
# A real installation configures the suite's values in vestrana.conf.
export VESTRANA_CIFRA_CHAVE="${VESTRANA_CIFRA_CHAVE:-D3mo}"
export VESTRANA_CIFRA_AUTENTICACAO="${VESTRANA_CIFRA_AUTENTICACAO:-DEMONSTRACAO-VEST1}"
