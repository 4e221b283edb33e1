// Tool registration: builds the tab "Entrada" from the tool libraries of the add-in folders.
// Every ".dll" below the folders (subfolders first, depth first, in the order the file system
// lists them; symbolic links are not followed) is loaded with TBaseDLL, its tool items and rule
// rows become calls on the tab's flowchart, and the library is released again. Link rules are
// collected first and applied after every library has been read, so that a rule naming a group
// reaches every tool of the group.
//
// Registration never stops on one library: a library that fails to load or throws is skipped, a
// tool whose size is no whole number is left out with its rows and properties, a label position
// that is no whole number or an icon the library lacks is skipped, each reported through
// OnLogarAcao; the link rows are still applied, but for those naming a tool that no library
// registered, which are reported too.
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "flowchart/FlowBoard/plugin/clMegaFluxograma.h"
#include "framework/clClasseBaseDLL.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Bitmap.h"
#include "platform/Forms.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace FlowBoard {

namespace {

namespace fs = std::filesystem;
constexpr const char* kAba = "Entrada";

std::optional<int> Inteiro(const std::string& pTexto) {
  int valor = 0;
  const char* fim = pTexto.data() + pTexto.size();
  const auto [p, erro] = std::from_chars(pTexto.data(), fim, valor);
  if (erro != std::errc() || p != fim || pTexto.empty()) return std::nullopt;
  return valor;
}

bool EhDll(const fs::path& pArquivo) {
  std::string ext = pArquivo.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".dll";
}

// The files of a folder, a subfolder's files at the place the subfolder is listed.
void ListarArquivos(const fs::path& pPasta, std::vector<fs::path>& pArquivos) {
  std::error_code erro;
  for (const fs::directory_entry& e : fs::directory_iterator(pPasta, erro)) {
    if (e.is_symlink(erro)) continue;
    if (e.is_directory(erro))
      ListarArquivos(e.path(), pArquivos);
    else
      pArquivos.push_back(e.path());
  }
}

}  // namespace

void TMegaFluxograma::ConstruirFluxograma(const TVetorStr& pAddinScript, const TMatrizStr& pSetupScript) {
  AdicionarAba(kAba, GetTextoPorIdioma(121));
  TFluxogramaWithErroCheck& f = *Fluxogramas.back();
  f.ConfiguracaoGeral(false, false, false);

  std::vector<fs::path> arquivos;
  for (int i = 0; i < pAddinScript.Length(); ++i) ListarArquivos(fs::path(platform::ProgramFolder()) / pAddinScript[i], arquivos);
  std::vector<fs::path> dlls;
  for (const fs::path& a : arquivos)
    if (EhDll(a)) dlls.push_back(a);
  const int total = static_cast<int>(dlls.size());
  int itens = 0;
  auto logar = [this](const std::string& pTexto) {
    if (fOnLogarAcao) fOnLogarAcao(pTexto);
  };

  for (const fs::path& dll : dlls) {
    logar("Lendo DLL: " + dll.filename().string());
    if (fOnLendoAdmin) fOnLendoAdmin(itens, total);
    try {
      TBaseDLL biblioteca(dll.string());
      const TSetupGlobal& setup = biblioteca.DllBase->Setup;
      for (int n = 0; n < setup.GetTotalItens(); ++n) {
        ++itens;
        RegistrarItem(f, setup, n, platform::ModuleOfLibrary(reinterpret_cast<platform::LibraryHandle>(biblioteca.ArquivoDLL)), logar);
      }
    } catch (const std::exception& e) {
      logar("Biblioteca ignorada: " + dll.filename().string() + " (" + e.what() + ")");
    }
    if (platform::Application) platform::Application->ProcessMessages();
  }

  for (int i = 0; i < pSetupScript.Length(); ++i) {
    const TVetorStr& linha = pSetupScript[i];
    if (linha.Length() >= 4 && linha[0] == "AdicionarLigacao") Ligacoes.push_back({kAba, linha[1], linha[2], linha[3]});
  }
  // A rule between two tools that are not both registered is left out and reported: a library
  // missing from the program folder takes its tools away, and every rule of the other libraries
  // naming one of them would otherwise show a warning before the program has opened.
  const TSetupGlobal tipos = f.GetTiposControle();
  for (const auto& l : Ligacoes) {
    if (!f.ExisteGrupo(l[1])) {
      std::string ausentes;
      for (const std::string& id : {l[1], l[2]})
        if (tipos.ProcurarItem(id, false) < 0) ausentes += (ausentes.empty() ? "" : ", ") + id;
      if (!ausentes.empty()) {
        logar("Ligação ignorada: " + l[1] + " -> " + l[2] + " (ferramenta não registrada: " + ausentes + ")");
        continue;
      }
    }
    AdicionarLigacao(l[0], l[1], l[2], TextoToDirecao(l[3]));
  }
}

void TMegaFluxograma::AdicionarLigacao(S pIDAba, S EntradaID, S SaidaID, TDirecao pDirecao) {
  TFluxogramaWithErroCheck* f = Fluxograma(pIDAba);
  if (!f) return;
  if (f->ExisteGrupo(EntradaID))
    f->AdicionarLigacaoPermitidaGrupos(EntradaID, SaidaID, pDirecao);
  else
    f->AdicionarLigacaoPermitida(EntradaID, SaidaID, pDirecao);
}

void TMegaFluxograma::RegistrarItem(TFluxogramaWithErroCheck& f, const TSetupGlobal& pSetup, int nItem, platform::ModuleHandle pModulo,
                                    const std::function<void(const std::string&)>& pLogar) {
  const std::string id = pSetup.GetID(nItem);
  const TSetupItem& item = pSetup.Item[nItem];
  auto padrao = [&](const char* pPropriedade) {
    return item.GetPropriedadeIndex(pPropriedade, false) < 0 ? std::string()
                                                              : item.GetPropriedadeValorPadraoItem(pPropriedade, 0);
  };
  const std::string grupo = padrao("Grupo"), agrupamento = padrao("Agrupamento");
  auto ignorar = [&](const std::string& pVerbo, const std::string& pMotivo) {
    pLogar("Linha ignorada: " + id + " " + pVerbo + " (" + pMotivo + ")");
  };
  // A tool row whose size is no whole number leaves the whole item out: its other rows and its
  // properties would name a tool the diagram does not have, and each would show a warning.
  for (int r = 0; r < pSetup.GetNumeroOrdens(id); ++r) {
    if (pSetup.GetOrdemParametro(id, r, 0) != "AdicionarFerramenta") continue;
    if (!Inteiro(pSetup.GetOrdemParametro(id, r, 3)) || !Inteiro(pSetup.GetOrdemParametro(id, r, 4))) {
      ignorar("AdicionarFerramenta", "largura ou altura não inteira");
      return;
    }
  }
  for (int r = 0; r < pSetup.GetNumeroOrdens(id); ++r) {
    auto arg = [&](int k) { return pSetup.GetOrdemParametro(id, r, k); };
    const std::string verbo = arg(0);
    if (verbo == "AdicionarFerramenta") {
      f.AdicionarFerramenta(agrupamento, grupo, id, arg(1), arg(2), *Inteiro(arg(3)), *Inteiro(arg(4)));
    } else if (verbo == "AdicionarIcone") {
      platform::TBitmap icone;
      if (!pModulo || !icone.LoadFromResourceName(pModulo, arg(1))) {
        ignorar(verbo, "ícone " + arg(1) + " não encontrado");
        continue;
      }
      f.AdicionarIcone(agrupamento, id, &icone);
    } else if (verbo == "ConfigurarTipoNos") {
      f.ConfigurarTipoNos(id, TextoToNoTipo(arg(1)), TextoToNoTipo(arg(2)), TextoToNoTipo(arg(3)), TextoToNoTipo(arg(4)));
    } else if (verbo == "ConfigurarTipoLabel") {
      const auto posicao = Inteiro(arg(2));
      if (!posicao) {
        ignorar(verbo, "posição não inteira");
        continue;
      }
      f.ConfigurarTipoLabel(id, arg(1), *posicao);
    } else if (verbo == "ConfigurarNo") {
      f.ConfigurarNo(id, TextoToNoPos(arg(1)), TextoToNoEstilo(arg(2)));
    } else if (verbo == "AdicionarLigacaoDestino") {
      Ligacoes.push_back({kAba, id, arg(1), arg(2)});
    } else if (verbo == "AdicionarLigacaoOrigem") {
      Ligacoes.push_back({kAba, arg(1), id, arg(2)});
    } else if (verbo == "AdicionarAutoLigacao") {
      Ligacoes.push_back({kAba, id, id, arg(1)});
    }
  }
  for (int k = 0; k < item.GetNumeroPropriedades(); ++k)
    f.AdicionarPropriedade(id, item.GetPropriedadeID(k), item.GetPropriedadeDescricao(k), item.GetPropriedadeTipo(k),
                           item.GetPropriedadeValorPadrao(k), item.GetPropriedadeOpcoes(k));
}

}  // namespace FlowBoard
