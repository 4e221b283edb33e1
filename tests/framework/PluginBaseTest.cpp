/*
 * Checks what a plug-in class gets from its base without overriding more than its registrations,
 * and how events and published values pass between objects. TMinimo registers one tool in Padrao,
 * which fills the Setup list that PrepararItem later overwrites with configured values. TBotao and
 * TPainel share no base but TObject; their ClassInfo tables publish the same three names, which
 * lets the copy routines match members across them. Padrao has to run before the tests that read
 * or prepare items, since a new object starts with an empty Setup.
 */
#include <gtest/gtest.h>

#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/clPropriedades.h"
#include "tests/support/AlertResponder.h"

namespace PluginBase {

// A plug-in class that provides only its registrations.
class TMinimo : public TClasseBaseDLL {
  ORV_CLASSE(TMinimo)
  void Padrao() override { AdicionarFerramenta("Otimizacao", "RunImprove.dll", "Processo", "Estrutura", "Modelo", "Modelo", "Otimização", "Sim"); }
};
// The description is built on the first call and kept in a static, so the pointer returned stays
// valid and is the same on later calls.
TClass TMinimo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TMinimo, TClasseBaseDLL>("TMinimo").Montar();
  return &info;
}

// Two unrelated classes that publish some of the same names.
class TBotao : public TObject {
  ORV_CLASSE(TBotao)
  TEvento<void(int)> OnClick;
  // Takes no argument, whereas the member of the same name in TPainel takes a bool; the copy test
  // depends on this mismatch.
  TEvento<void()> OnEnter;
  std::string Caption;
};
// The strings given to Publicar are the names under which the members are found when values are
// copied to another class.
TClass TBotao::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TBotao, TObject>("TBotao")
                                     .Publicar("OnClick", &TBotao::OnClick)
                                     .Publicar("OnEnter", &TBotao::OnEnter)
                                     .Publicar("Caption", &TBotao::Caption)
                                     .Montar();
  return &info;
}

class TPainel : public TObject {
  ORV_CLASSE(TPainel)
  TEvento<void(int)> OnClick;
  TEvento<void(bool)> OnEnter;  // same name, another kind of event
  std::string Caption;
};
TClass TPainel::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TPainel, TObject>("TPainel")
                                     .Publicar("OnClick", &TPainel::OnClick)
                                     .Publicar("OnEnter", &TPainel::OnEnter)
                                     .Publicar("Caption", &TPainel::Caption)
                                     .Montar();
  return &info;
}

}  // namespace PluginBase

using namespace PluginBase;

TEST(PluginBase, NewObjectsAnswerWithTheDefaults) {
  // Creation goes through the class description, as for a class known only at run time. The caller
  // owns the object, and the cast to a reference throws if it is not a plug-in.
  std::unique_ptr<TObject> objeto(TMinimo::ClassInfo()->Create());
  auto& plugin = dynamic_cast<TClasseBaseDLL&>(*objeto);
  EXPECT_EQ(plugin.Setup.GetTotalItens(), 0);
  EXPECT_FALSE(plugin.fOnExisteErro.Assigned());
  TSetupGlobal dados;
  dados.AdicionarItem("X");
  dados.AdicionarPropriedade("X", "p", "P", TVetorStr{"a", "b"}, itTexto);
  EXPECT_TRUE(plugin.GetEntradaVetorial(TSetupItem()).Empty());
  EXPECT_TRUE(plugin.VerificarViabilidade(0, dados).Empty());
  EXPECT_TRUE(plugin.VerificarPropriedadeViabilidade(0, 0, dados).Empty());
  EXPECT_TRUE(plugin.GetResultadoScript("x").Empty());
  EXPECT_TRUE(plugin.GetRegrasEdicaoEspecial().Empty());
  EXPECT_FALSE(plugin.ExibirAbaSaidaEspecial(0, 0, dados));
  EXPECT_FALSE(plugin.ExibirAbaSaidaEspecialNaEdicao(TMatrizStr(), 0, 0, dados));
  EXPECT_FALSE(plugin.IgnorarChecagemParametro(0, 0, dados));
  // The default correction hands back the values the property already has, here "a" and "b". A
  // property position past the end, 5 where there is one property, gives an empty list instead of
  // an error.
  TVetorStr corrigido = plugin.AutoCorrigirParametro(0, 0, dados);
  ASSERT_EQ(corrigido.Length(), 2);
  EXPECT_EQ(corrigido[1], "b");
  EXPECT_TRUE(plugin.AutoCorrigirParametro(0, 5, dados).Empty());
  // These three steps have no default behaviour. They fail when called, not at compile time, so a
  // class like TMinimo can still be created without them.
  EXPECT_THROW(plugin.Preparar(), EAbstractError);
  EXPECT_THROW(plugin.Iniciar(TSetupItem()), EAbstractError);
  EXPECT_THROW(plugin.Finalizar(), EAbstractError);
}

TEST(PluginBase, RegisteringAToolAddsTheEightStandardProperties) {
  TMinimo plugin;
  plugin.Padrao();
  ASSERT_EQ(plugin.Setup.GetTotalItens(), 1);
  // Both arrays follow the argument order of AdicionarFerramenta, so position i has to mean the
  // same property in each of them.
  const char* ids[] = {"ID", "NomeDLL", "FolderDLL", "Classe", "Grupo", "Agrupamento", "Descricao", "Intercambiavel"};
  const char* valores[] = {"Otimizacao", "RunImprove.dll", "Processo", "Estrutura", "Modelo", "Modelo", "Otimização", "Sim"};
  const TSetupItem& item = plugin.Setup.Item[0];
  ASSERT_EQ(item.GetNumeroPropriedades(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(item.GetPropriedadeID(i), ids[i]);
    EXPECT_EQ(item.GetPropriedadeValorItem(i, 0), valores[i]);
    EXPECT_EQ(item.GetPropriedadeValor(i).Length(), 1);
    EXPECT_EQ(item.GetPropriedadeOpcoes(i).Length(), 1);
    // Position 6 is Descricao, the one property registered as text; the other seven are read-only.
    EXPECT_EQ(item.GetPropriedadeTipo(i), i == 6 ? itTexto : itReadOnly);
  }
  EXPECT_EQ(item.GetPropriedadeDescricao(1), "Nome da DLL");
  // Registering the same ID again appends an empty item and gives the first one eight more.
  plugin.Padrao();
  EXPECT_EQ(plugin.Setup.GetTotalItens(), 2);
  // 8 + 8: the second round of properties is attached by ID, and the first item with that ID
  // receives it.
  EXPECT_EQ(plugin.Setup.Item[0].GetNumeroPropriedades(), 16);
  EXPECT_EQ(plugin.Setup.Item[1].GetNumeroPropriedades(), 0);
}

TEST(PluginBase, PrepararItemCopiesValuesByPosition) {
  TMinimo plugin;
  plugin.Padrao();
  TSetupItem configurado;
  configurado.ID = "Otimizacao";
  // The item is found by its ID but its properties by position: "outro nome" matches no registered
  // name, yet its value lands in property 0.
  configurado.AdicionarPropriedade("outro nome", "", TVetorStr{"novo"}, itTexto);
  plugin.PrepararItem(configurado);
  EXPECT_EQ(plugin.Setup.GetPropriedadeValorItem("Otimizacao", 0, 0), "novo");
  // The configured item has one property, so position 1 has no counterpart and loses the
  // "RunImprove.dll" it held.
  EXPECT_TRUE(plugin.Setup.GetPropriedadeValor("Otimizacao", 1).Empty());

  testsupport::Alerts().Clear();
  // The answer must be queued before the call, because an unknown ID is reported through an alert
  // and not by an exception.
  testsupport::Alerts().Expect();
  configurado.ID = "Nada";
  plugin.PrepararItem(configurado);
  ASSERT_EQ(testsupport::Alerts().Shown().size(), 1u);
  EXPECT_EQ(testsupport::Alerts().Shown()[0].text, "Propriedade não encontrada: Nada");
  testsupport::Alerts().Clear();
}

TEST(PluginBase, EventsAreCopiedByNameAndKind) {
  TBotao botao;
  TPainel painel;
  int clicado = 0;
  botao.OnClick = [&](int x) { clicado = x; };
  // Assigned on purpose, so that an empty OnEnter in the panel shows a refused copy and not a
  // source with nothing to copy.
  botao.OnEnter = [] {};
  botao.Caption = "OK";
  CopiarEventos(botao, painel);
  ASSERT_TRUE(painel.OnClick.Assigned());
  painel.OnClick(7);
  EXPECT_EQ(clicado, 7);
  EXPECT_FALSE(painel.OnEnter.Assigned());  // another kind of event is not copied
  EXPECT_EQ(painel.Caption, "");            // not an event
  CopiarPropriedadesPublicadas(botao, painel);
  EXPECT_EQ(painel.Caption, "OK");
}

// The binding looks up the source's handler at each call instead of copying it once, so setting,
// replacing or removing that handler later takes effect: 5 gives 0, then 2 * 5 = 10, then 0 again.
TEST(PluginBase, AForwardedEventReachesTheSourcesHandlerWhenItFires) {
  TEvento<int(int)> origem;
  TEvento<int(int)> destino;
  RepassarEvento(destino, origem);
  EXPECT_EQ(destino(5), 0);  // no handler yet: nothing happens, the empty answer comes back
  origem = [](int x) { return 2 * x; };  // set after the binding
  EXPECT_EQ(destino(5), 10);
  origem = nullptr;
  EXPECT_EQ(destino(5), 0);
}
