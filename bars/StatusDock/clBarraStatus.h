#pragma once
// TBarraStatus: the strip of status fields at the bottom of the main window. Fields are laid out
// left to right in the order they were added: a text with an optional icon, an icon alone, a row
// of small hanging tabs, or a progress bar placed over the field. A field can own a pop-up panel
// that a click toggles, and a hint shown while the pointer rests on it. The lower bar is its
// only user.
//
// Fields are found by ID (exact, first match); a missing field or tab is reported as a
// programming error ("Erro de Programação: <ID>") and the operation does nothing more.
// The code by job: fields and operations (clBarraStatus.cpp), layout and painting
// (clBarraStatusDesenho.cpp).

#include <map>
#include <string>
#include <vector>

#include "bars/StatusDock/tpStatusBar.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "splash/controls/tpBarraProgresso.h"

namespace StatusDock {

class TBarraStatus : public TControleBase {
  ORV_CLASSE(TBarraStatus)
  using EOnAtivarCampo = TEvento<void(const std::string& pID, bool pAtivo)>;
  using EOnAbaAtivada = TEvento<void(const std::string& pID, const std::string& pIDAba)>;
  using EOnStopProcess = TEvento<void()>;
  using EOnResumeProcess = TEvento<void()>;

  TBarraStatus(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraStatus() override;

  EOnAtivarCampo fOnAtivarCampo;  // a field was clicked or activated; pAtivo is its state
  EOnAbaAtivada fOnAbaAtivada;    // a tab of field pID became selected
  EOnStopProcess fOnStopProcess;  // a progress bar's stop, confirmed
  EOnResumeProcess fOnResumeProcess;

  // While true a field click neither raises OnAtivarCampo nor toggles a panel (tabs still switch).
  bool BloquearCampos = false;
  std::vector<tpStatusBar::TStatusCampo> Campos;
  platform::TColor CorFundoItem = 0xC0C0C0;
  platform::TColor CorTextoAtivado = 0x000000;
  platform::TColor CorTextoDesativado = 0x808080;
  platform::TColor corAbaInteriorSelecionada = 0xAAAAAA;

  // The pop-up panels that fields name, by window name (the lower bar registers its panels).
  void RegistrarPainel(const std::string& pNome, TControleBase* pPainel) { Paineis[pNome] = pPainel; }

  void AddCampo(const std::string& pID, const std::string& pHint, int pLargura);
  void AddBarraProgresso(const std::string& pID, const std::string& pHint, int pLargura);
  void AddIcone(const std::string& pID, const platform::TBitmap& pIcone, tpStatusBar::TAlinhamento pAlinhamento,
                bool pAtivo);
  void AddHintMenu(const std::string& pID, const std::string& pHint, const std::string& pPainel,
                   tpStatusBar::TTipoPanel pTipoPanel);
  void AddAba(const std::string& pID, const std::string& pIDAba, const std::string& pTexto, int pLargura);
  void MudarCampoTexto(const std::string& pID, const std::string& pTexto);
  void MudarCampoStatus(const std::string& pID, bool pAtivo);
  void MudarCampoTipoPanel(const std::string& pID, tpStatusBar::TTipoPanel pTipoPanel);
  void MudarCampoLargura(const std::string& pID, tpStatusBar::TTipoLargura pTipoLargura, int pLargura);
  void MudarCampoAlinhamento(const std::string& pID, tpStatusBar::TAlinhamento pAlinhamento);
  void MudarAbaStatus(const std::string& pID, const std::string& pIDAba, bool pAtivo);
  void MudarAbaTexto(const std::string& pID, const std::string& pIDAba, const std::string& pTexto);
  void AtivarAba(const std::string& pID, const std::string& pIDAba);
  // The progress-bar operations need pID to name a progress field.
  void ExibirBarraProgresso(const std::string& pID, bool pValor);
  void PlotarBarraProgresso(const std::string& pID, double pValor, platform::TColor Color, int Regiao);
  void UpdateBarraProgresso(const std::string& pID, double pValor, int Regiao);
  void ConfigurarBarraProgresso(const std::string& pID, int pDelay);
  void ControlStyleButton(const std::string& pID, TBpControlStyle pValor);
  void AtivarStopProcessButton(const std::string& pID, bool pValor);
  bool ForceStopProcess(const std::string& pID);
  void ChecaStopProcess(const std::string& pID);
  void ExibirPainel(const std::string& pID);
  void DeSelecionar();
  void AtivarCampo(const std::string& pID);
  bool ExisteCampo(const std::string& pID) const;
  bool GetCampoStatus(const std::string& pID) const;
  int GetPosHorizontalCampo(const std::string& pID) const;
  // The progress bar of field pID; null when it has none (no warning).
  TBarraProgresso* BarraProgresso(const std::string& pID) const;

  // Lays the fields out again and repaints (nothing while Editando).
  void Relayout();
  // The text painted in field n: a path too long for the field is shortened.
  std::string TextoVisivel(int n) const;

 private:
  int ProcurarCampo(const std::string& pID, bool pAvisar) const;
  int ProcurarAba(int nCampo, const std::string& pIDAba) const;
  TBarraProgresso* Barra(const std::string& pID);
  void Ativar(int n);
  void TogglePainel(int n);
  void MouseDown(int X);
  void MouseMove(int X);

  // Painting (clBarraStatusDesenho.cpp).
  void Desenhar();
  void DesenharCampo(const tpStatusBar::TStatusCampo& c, int n);
  void DesenharAba(const tpStatusBar::TStatusCampo& c, const tpStatusBar::TStatusBarAba& a);
  int LarguraConteudo(const tpStatusBar::TStatusCampo& c, const std::string& pTexto) const;
  const platform::TBitmap* IconeAtual(const tpStatusBar::TStatusCampo& c) const;

  std::map<std::string, TControleBase*> Paineis;
};

}  // namespace StatusDock
