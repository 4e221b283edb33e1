// A chart plug-in that records the calls a client makes, for the tests of the clients that own
// charts (the results area): it registers one tool "GraficoRegistro" (one formatting record
// titled "Registro", one series "S1"), shows a plain panel, and answers ExportarConteudo with
// the lines it recorded, so a test reads them back through the chart contract without a file.
// Actions record their code and, for the redraw delay and the mouse highlighting, their value;
// data record the number of rows they bring.
#include <memory>
#include <string>

#include "charts/contract/clDllGrafico.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/controls/clControleBase.h"

namespace GraficoRegistro {

class TGraficoRegistro : public TDllGrafico {
  ORV_CLASSE(TGraficoRegistro)
  using TDllGrafico::FormatarGrafico;
  using TDllGrafico::Iniciar;

  void Padrao() override {
    AdicionarFerramenta("GraficoRegistro", "GraficoRegistro.dll", "Testes", "Saida", "Grafico", "Grafico",
                        "Registro", "Não");
    TFormatacao formatacao;
    formatacao.Titulo.Texto = "Registro";
    Setup.AdicionarPropriedade("GraficoRegistro", "Formatacao", "Formatacao", ExportarRecord(formatacao), itEspecial);
    Setup.AdicionarPropriedade("GraficoRegistro", "Series", "Series", ExportarRecord(GerarSerie("S1", "Serie 1")),
                               itEspecialPlus);
  }
  void Iniciar(platform::TWinControl* pParente, const TSetupItem& pConfiguracao) override {
    Registrar("Iniciar " + pConfiguracao.ID);
    AbrirControleGeral(pParente, 0, 0, 0, 0);
    fPainel = std::make_unique<TControleBase>(pParente, 0, 0, 0, 0);
    fPainel->SetCorFundo(0xE0F0E0);
    AdicionarControleGeral(&fPainelBruto, caControle);
    fPainelBruto = fPainel.get();
  }
  void Finalizar() override {
    FecharControleGeral();
    fPainelBruto = nullptr;
    fPainel.reset();
  }
  void PrepararGrafico() override { Registrar("PrepararGrafico " + ID); }
  void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) override {
    std::string linha = "Acao " + std::to_string(int(pParametro)) + " " + (pItem.Empty() ? "[]" : pItem[0]);
    if (pParametro == stDelayUpdateTela) linha += " " + std::to_string(*static_cast<const int*>(pValor));
    if (pParametro == stDestacarDadosMouse) linha += *static_cast<const bool*>(pValor) ? " True" : " False";
    if (pParametro == acSerieSubstituirDadosGrupo) linha += " " + std::to_string(Linhas(*static_cast<const TCubo*>(pValor)));
    Registrar(linha);
  }
  void FormatarGrafico(const TSetupData&) override { Registrar("FormatarGrafico dados"); }
  void FormatarGrafico(const TSetupItem& pValor) override { Registrar("FormatarGrafico item " + pValor.ID); }
  void PlotarGrafico(const std::string& pID, const TCubo& pDados) override {
    Registrar("PlotarGrafico " + pID + " " + std::to_string(Linhas(pDados)));
  }
  std::string GetTitulo() override { return "Registro"; }
  std::string GetEixoTitulo(const TEixo& pEixo) override { return pEixo.ID; }
  std::string GetEixoTitulo(int pNumEixo) override { return std::to_string(pNumEixo); }
  TVetorStr ExportarSetup() override { return {}; }
  TVetorStr ExportarConteudo() override { return fRegistro; }
  void ImportarSetup(const TVetorStr&) override {}
  void ImportarConteudo(const TVetorStr& pDados) override {
    Registrar("ImportarConteudo " + std::to_string(pDados.Length()) + (pDados.Empty() ? "" : " " + pDados[0]));
  }

 private:
  static int Linhas(const TCubo& pDados) {
    int n = 0;
    for (const TMatriz& m : pDados) n += m.Length();
    return n;
  }
  void Registrar(const std::string& pLinha) { fRegistro.Append(pLinha); }

  TVetorStr fRegistro;
  std::unique_ptr<TControleBase> fPainel;
  TControleBase* fPainelBruto = nullptr;  // the variable the plug-in base reads its control from
};

TClass TGraficoRegistro::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGraficoRegistro, TDllGrafico>("TGraficoRegistro").Montar();
  return &info;
}

}  // namespace GraficoRegistro

ORV_DLLFUNC(GraficoRegistro::TGraficoRegistro)
