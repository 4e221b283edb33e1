/*
 * Hashes a study's lists in one fixed order into a single running 64-bit sum, so reordering lists,
 * items or value lines changes the fingerprint as an edited text does.
 */
#include "host/hostcore/ImpressaoEstudo.h"

#include <cstdio>

namespace hostcore {

namespace {

// FNV-1a over 64 bits; each text is followed by a separator byte so that ("ab", "c") and
// ("a", "bc") differ.
class TImpressao {
 public:
  void Texto(const std::string& texto) {
    for (unsigned char c : texto) Byte(c);
    Byte(0);
  }
  void ItensCompletos(const TSetupGlobal& lista) {
    for (const TSetupItem& item : lista.Item) {
      Texto(item.ID);
      for (const TPropriedade& p : item.Propriedade) {
        Texto(p.ID);
        for (const std::string& linha : p.Valor) Texto(linha);
        // Closes the property: without this byte, a last value line "b" would hash like a
        // following property whose ID is "b".
        Byte(1);
      }
      Byte(2);
    }
    Byte(3);
  }
  void SoIdentidades(const TSetupGlobal& lista) {
    for (const TSetupItem& item : lista.Item) Texto(item.ID);
    // Written even for an empty list, so an ID moved to the next list still counts.
    Byte(3);
  }
  std::string Hex() const {
    char texto[20];
    // Zero padding keeps the width fixed: a sum of 255 gives 00000000000000ff.
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(soma_));
    return texto;
  }

 private:
  void Byte(unsigned char c) {
    soma_ ^= c;
    soma_ *= 1099511628211ull;
  }
  std::uint64_t soma_ = 14695981039346656037ull;
};

}  // namespace

std::string ImpressaoEstudo(const TDisciplina& d) {
  TImpressao impressao;
  for (const TSetupGlobal* lista : {&d.Variaveis, &d.Parametro, &d.Aplicativo, &d.AtributoPassagem, &d.AtributoMonitorado,
                                    &d.AtributoRestricao, &d.AtributoObjetivo})
    impressao.ItensCompletos(*lista);
  for (const TSetupGlobal* lista : {&d.Procedimento, &d.Otimizador, &d.DOE}) impressao.SoIdentidades(*lista);
  return impressao.Hex();
}

}  // namespace hostcore
