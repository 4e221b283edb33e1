// The chart model's type descriptions: every enumeration and record under "tpGrafico.<name>",
// fields in declaration order, so record text and the record editor reach every field by name.
#include "framework/RttiRegistro.h"
#include "framework/tpGrafico.h"

namespace {

// The aliases that the record editor and the record checks tell apart by their short type name
// (a colour edited with a colour box, an ID that is never shown, a font, a parameter, a scale):
// each is its underlying type's description under its own name.
rtti::TTypeInfo Renomeado(const rtti::TTypeInfo* pBase, std::string pNomeQualificado) {
  // Works on a copy, so the underlying type's own description keeps its name.
  rtti::TTypeInfo tipo = *pBase;
  // The short name is what follows the last dot: "tpGrafico.TId" gives "TId". Without a dot, rfind
  // returns npos, npos + 1 wraps to 0 and the whole name is used. This line must precede the next
  // one, which moves the text away.
  tipo.Nome = pNomeQualificado.substr(pNomeQualificado.rfind('.') + 1);
  tipo.NomeQualificado = std::move(pNomeQualificado);
  return tipo;
}

// Each use defines a function that builds its renamed description on the first call and then
// returns the same address for the rest of the program. The pointer can therefore be kept inside
// other descriptions and must not be freed.
#define ORV_APELIDO(Funcao, Tipo, Nome)                                      \
  const rtti::TTypeInfo* Funcao() {                                         \
    static const rtti::TTypeInfo tipo = Renomeado(rtti::TypeInfo<Tipo>(), Nome); \
    return &tipo;                                                           \
  }
// TId, TFonte, TEspecial and TEscala are all std::string to the compiler, so a lookup by type
// cannot tell them apart. The difference exists only where a field is declared with one of these
// functions; a field added without it is described as an ordinary string.
ORV_APELIDO(TipoCor, platform::TColor, "Graphics.TColor")
ORV_APELIDO(TipoId, TId, "tpGrafico.TId")
ORV_APELIDO(TipoFonte, TFonte, "tpGrafico.TFonte")
ORV_APELIDO(TipoEspecial, TEspecial, "tpGrafico.TEspecial")
ORV_APELIDO(TipoEscala, TEscala, "tpEscala.TEscala")
#undef ORV_APELIDO

template <class E>
const rtti::TTypeInfo* Descrever(const char* nome, std::vector<std::string> nomes) {
  // The static belongs to one instantiation, so there is one description per enumeration type E.
  // Its name and value names are fixed by the first call, and the arguments of later calls are
  // built but not used. Two different enumerations never share it, as each has its own
  // instantiation.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<E>(nome, std::move(nomes));
  return &tipo;
}

}  // namespace

// As in all the enumerations here, the position of a name in the list stands for the ordinal:
// "beiZoom" is second and beiZoom is 1. A value inserted in the header must be inserted at the
// same place here, or the later names shift onto the wrong values.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBotaoEsquerdoInteracao>) {
  return Descrever<TBotaoEsquerdoInteracao>("tpGrafico.TBotaoEsquerdoInteracao", {"beiNone", "beiZoom", "beiRotation"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaOrientacao>) {
  return Descrever<TLegendaOrientacao>("tpGrafico.TLegendaOrientacao", {"loVertical", "loHorizontal"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaClick>) {
  return Descrever<TLegendaClick>("tpGrafico.TLegendaClick", {"lcNunca", "lcSempre", "lcAutomatico"});
}

// The four corners follow the three sides, so "poTopLeft" is at position 3 and "poBottomRight" at
// position 6, as in the header.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaPosition>) {
  return Descrever<TLegendaPosition>("tpGrafico.TLegendaPosition", {"poInferior", "poEsquerda", "poDireita", "poTopLeft", "poTopRight", "poBottomLeft", "poBottomRight"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaItemType>) {
  return Descrever<TLegendaItemType>("tpGrafico.TLegendaItemType", {"itSerie", "itParte", "itBarra"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLimiteType>) {
  return Descrever<TLimiteType>("tpGrafico.TLimiteType", {"ltVertical", "ltHorizontal"});
}

// The names carry the width in pixels, not the ordinal: "pw3" is ordinal 2.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPenWidth>) {
  return Descrever<TPenWidth>("tpGrafico.TPenWidth", {"pw1", "pw2", "pw3", "pw4", "pw5"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarcaStyle>) {
  return Descrever<TMarcaStyle>("tpGrafico.TMarcaStyle", {"msQuadrado", "msCirculo", "msCruz", "msLosango", "msTrianguloUp", "msTrianguloDown"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPlotTipo>) {
  return Descrever<TPlotTipo>("tpGrafico.TPlotTipo", {"ptAcumulativo", "ptLast", "ptHistorico"});
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TPlotFiltro1>) {
  return Descrever<TPlotFiltro1>("tpGrafico.TPlotFiltro1", {"pf1Todos", "pf1Viaveis", "pf1Inviaveis"});
}

// The spelling "Admensional" is part of the registered name and of two field names in
// TFormatacaoBarras; text that refers to them has to use it as it stands.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarraAdmensional>) {
  return Descrever<TBarraAdmensional>("tpGrafico.TBarraAdmensional", {"baFixo", "baGlobal", "baLocal"});
}

// The st... group codes must be listed too, because they take up ordinals: "stEixo" is 4 and
// "acEixoLimpar" 5. Leaving a group code out would shift each action after it by one, and
// libraries exchange these codes by value. The last name, "stFonte", is ordinal 45.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TGraficoAcao>) {
  return Descrever<TGraficoAcao>("tpGrafico.TGraficoAcao", {"acPlotar", "acRefresh", "acLimparAll", "acResetarDados", "stEixo", "acEixoLimpar", "acEixoAdicionar", "acEixoRemover", "acEixoReplaceAll", "stSerie", "acSerieRemover", "acSerieRemoverGrupo", "acSerieLimpar", "acSerieAdicionar", "acSerieRemoverDadosID", "acSerieRemoverDadosGrupo", "acSerieAdicionarDadosID", "acSerieAdicionarDadosGrupo", "acSerieSubstituirDadosID", "acSerieSubstituirDadosGrupo", "stLegenda", "stFormatacao", "acAreaBaseAdicionar", "acSetupAdicionar", "acSetupModificar", "acPontosRemover", "acPontosAdicionar", "stParte", "acParteAdicionar", "acParteModificar", "acParteReplaceDados", "acParteReplaceAllDados", "acParteSetupModificar", "stBarra", "acBarraAdicionar", "acBarraReplaceDados", "acBarraReplaceLabels", "acBarraSetupModificar", "stLimite", "acLimiteRemover", "acLimiteAdicionar", "acLimiteReplaceDados", "stPlotar", "stDelayUpdateTela", "stDestacarDadosMouse", "stFonte"});
}

// This enumeration comes from the curve fitting header, so its qualified name has the prefix
// "tpCurveFit" instead of "tpGrafico". Its names must follow the order of the declaration there.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRegressaoTipo>) {
  return Descrever<TRegressaoTipo>(
      "tpCurveFit.TRegressaoTipo", {"rtMedia", "rtLinear", "rtQuadratica", "rtCubica", "rtGrau4", "rtGrau5", "rtExponencial"});
}

// The record descriptions share one pattern: each Campo ties a field name to its member pointer,
// and Montar returns the finished description, kept in a static that is built on the first call.
// The optional third argument replaces the description that would follow from the C++ type. Here
// it sets Fonte apart from Texto, although both are strings.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTexto>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TTexto>("tpGrafico.TTexto")
      .Campo("Texto", &TTexto::Texto)
      .Campo("Fonte", &TTexto::Fonte, TipoFonte())
      .Montar();
  return &tipo;
}

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTituloEixo>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TTituloEixo>("tpGrafico.TTituloEixo")
      .Campo("AutoTexto", &TTituloEixo::AutoTexto)
      .Campo("Texto", &TTituloEixo::Texto)
      .Campo("Fonte", &TTituloEixo::Fonte, TipoFonte())
      .Montar();
  return &tipo;
}

// Cor needs TipoCor() because only the alias name "TColor" marks the number as a colour. Width and
// style are enumeration types of their own and need no such help; the style is described in
// namespace rtti further down.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TCaneta>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TCaneta>("tpGrafico.TCaneta")
      .Campo("Espessura", &TCaneta::Espessura)
      .Campo("Estilo", &TCaneta::Estilo)
      .Campo("Cor", &TCaneta::Cor, TipoCor())
      .Montar();
  return &tipo;
}

// Traco is a nested record, described by TCaneta's own description, so a field added to TCaneta
// need not be repeated here.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLinha>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TLinha>("tpGrafico.TLinha")
      .Campo("Traco", &TLinha::Traco)
      .Campo("Plotar", &TLinha::Plotar)
      .Montar();
  return &tipo;
}

// Tamanho is a string in C++, but its value is a scale text such as "4;0;10;1"; TipoEscala() is
// what marks it as one. The two colours are marked in the same way, each separately.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TMarca>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TMarca>("tpGrafico.TMarca")
      .Campo("Tipo", &TMarca::Tipo)
      .Campo("Estilo", &TMarca::Estilo)
      .Campo("CorBorda", &TMarca::CorBorda, TipoCor())
      .Campo("CorFundo", &TMarca::CorFundo, TipoCor())
      .Campo("Tamanho", &TMarca::Tamanho, TipoEscala())
      .Campo("Plotar", &TMarca::Plotar)
      .Montar();
  return &tipo;
}

// The record holds a single font, yet it keeps its own description because TEixo has it as a
// nested field: the tick label font is reached as Fonte inside Valores.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TValores>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TValores>("tpGrafico.TValores")
      .Campo("Fonte", &TValores::Fonte, TipoFonte())
      .Montar();
  return &tipo;
}

// Strings appear here in three roles, each with its own description: the ID, the plotted quantity
// and the two tick scales. Line, tick marks and grid are three fields of the same type TCaneta,
// told apart by field name only. The zoom limits are described like the normal ones, so the zoom
// state is part of what can be read or written by name.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEixo>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TEixo>("tpGrafico.TEixo")
      .Campo("ID", &TEixo::ID, TipoId())
      .Campo("Parametro", &TEixo::Parametro, TipoEspecial())
      .Campo("Titulo", &TEixo::Titulo)
      .Campo("ZoomAtivado", &TEixo::ZoomAtivado)
      .Campo("vMinZoom", &TEixo::vMinZoom)
      .Campo("vMaxZoom", &TEixo::vMaxZoom)
      .Campo("AutoMin", &TEixo::AutoMin)
      .Campo("vMin", &TEixo::vMin)
      .Campo("AutoMax", &TEixo::AutoMax)
      .Campo("vMax", &TEixo::vMax)
      .Campo("MarcasMaior", &TEixo::MarcasMaior, TipoEscala())
      .Campo("MarcasMenor", &TEixo::MarcasMenor, TipoEscala())
      .Campo("Valores", &TEixo::Valores)
      .Campo("Linha", &TEixo::Linha)
      .Campo("Marcas", &TEixo::Marcas)
      .Campo("Grid", &TEixo::Grid)
      .Campo("Adimensional", &TEixo::Adimensional)
      .Montar();
  return &tipo;
}

// The two spacings are plain integers, in contrast to the marker size and the tick spacing, which
// are scale texts carrying their own range.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegenda>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TLegenda>("tpGrafico.TLegenda")
      .Campo("Plotar", &TLegenda::Plotar)
      .Campo("Posicao", &TLegenda::Posicao)
      .Campo("Centralizar", &TLegenda::Centralizar)
      .Campo("FundoTransparente", &TLegenda::FundoTransparente)
      .Campo("CorFundo", &TLegenda::CorFundo, TipoCor())
      .Campo("CorBorda", &TLegenda::CorBorda, TipoCor())
      .Campo("TamanhoItensPadronizado", &TLegenda::TamanhoItensPadronizado)
      .Campo("EspacamentoHorizontal", &TLegenda::EspacamentoHorizontal)
      .Campo("EspacamentoVertical", &TLegenda::EspacamentoVertical)
      .Campo("TipoClick", &TLegenda::TipoClick)
      .Montar();
  return &tipo;
}

// Marca and Linha reuse the descriptions of a series' own marker and line. Fonte is marked as a
// font because it is text like any other string to the compiler.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TRegressao>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TRegressao>("tpGrafico.TRegressao")
      .Campo("Permitida", &TRegressao::Permitida)
      .Campo("Adicionada", &TRegressao::Adicionada)
      .Campo("Tipo", &TRegressao::Tipo)
      .Campo("Marca", &TRegressao::Marca)
      .Campo("Linha", &TRegressao::Linha)
      .Campo("PlotarEquacao", &TRegressao::PlotarEquacao)
      .Campo("PlotarR2", &TRegressao::PlotarR2)
      .Campo("Fonte", &TRegressao::Fonte, TipoFonte())
      .Montar();
  return &tipo;
}

// The working copies DadosPlotaveis and DadosPlotados are described along with Valores, so code
// that walks all fields meets the data in all three places. nSerie is a quantity name, hence
// TipoEspecial(), whereas Descricao is free text and stays an ordinary string.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSerie>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TSerie>("tpGrafico.TSerie")
      .Campo("ID", &TSerie::ID, TipoId())
      .Campo("nSerie", &TSerie::nSerie, TipoEspecial())
      .Campo("Descricao", &TSerie::Descricao)
      .Campo("Valores", &TSerie::Valores)
      .Campo("DadosPlotaveis", &TSerie::DadosPlotaveis)
      .Campo("DadosPlotados", &TSerie::DadosPlotados)
      .Campo("Marca", &TSerie::Marca)
      .Campo("Linha", &TSerie::Linha)
      .Campo("Regressao", &TSerie::Regressao)
      .Campo("Plotagem", &TSerie::Plotagem)
      .Campo("PlotFiltro1", &TSerie::PlotFiltro1)
      .Campo("Plotar", &TSerie::Plotar)
      .Campo("Ocultado", &TSerie::Ocultado)
      .Campo("DestacarPontos", &TSerie::DestacarPontos)
      .Campo("TimeStep", &TSerie::TimeStep)
      .Montar();
  return &tipo;
}

// The field order also matters to GerarParte, which fills the record by position; a change in the
// header affects both places.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TParte>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TParte>("tpGrafico.TParte")
      .Campo("ID", &TParte::ID, TipoId())
      .Campo("Descricao", &TParte::Descricao)
      .Campo("Valor", &TParte::Valor)
      .Campo("Cor", &TParte::Cor, TipoCor())
      .Montar();
  return &tipo;
}

// Valores and ValoresPlotados have the same type and differ only in their field names, so
// exchanging their member pointers would compile without complaint.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TBarra>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TBarra>("tpGrafico.TBarra")
      .Campo("ID", &TBarra::ID, TipoId())
      .Campo("Descricao", &TBarra::Descricao)
      .Campo("Ocultado", &TBarra::Ocultado)
      .Campo("Valores", &TBarra::Valores)
      .Campo("ValoresPlotados", &TBarra::ValoresPlotados)
      .Campo("Cor", &TBarra::Cor, TipoCor())
      .Montar();
  return &tipo;
}

// The field called Tipo has the type TLimiteType here, but TMarcaStyle in TMarca and
// TRegressaoTipo in TRegressao. A field name has meaning only together with its record.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLimite>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TLimite>("tpGrafico.TLimite")
      .Campo("ID", &TLimite::ID, TipoId())
      .Campo("Descricao", &TLimite::Descricao)
      .Campo("Ocultado", &TLimite::Ocultado)
      .Campo("Tipo", &TLimite::Tipo)
      .Campo("Linha", &TLimite::Linha)
      .Campo("Valor", &TLimite::Valor)
      .Montar();
  return &tipo;
}

// AnguloInicial is an ordinary number without a scale, so the description carries no range for it.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacaoPartes>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TFormatacaoPartes>("tpGrafico.TFormatacaoPartes")
      .Campo("AnguloInicial", &TFormatacaoPartes::AnguloInicial)
      .Campo("AnguloInicialRandom", &TFormatacaoPartes::AnguloInicialRandom)
      .Campo("PlotaValores", &TFormatacaoPartes::PlotaValores)
      .Campo("PlotaLinhaChamada", &TFormatacaoPartes::PlotaLinhaChamada)
      .Campo("FonteValores", &TFormatacaoPartes::FonteValores, TipoFonte())
      .Montar();
  return &tipo;
}

// The two limits and their modes are separate fields: ValorMin and ValorMax are numbers,
// AdmensionalMin and AdmensionalMax enumerations. Labels is an array of strings described by its
// own type, so it takes no third argument.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacaoBarras>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TFormatacaoBarras>("tpGrafico.TFormatacaoBarras")
      .Campo("ValorMin", &TFormatacaoBarras::ValorMin)
      .Campo("ValorMax", &TFormatacaoBarras::ValorMax)
      .Campo("DestacarPontos", &TFormatacaoBarras::DestacarPontos)
      .Campo("Plota3D", &TFormatacaoBarras::Plota3D)
      .Campo("PlotaValores", &TFormatacaoBarras::PlotaValores)
      .Campo("PlotaBordaValores", &TFormatacaoBarras::PlotaBordaValores)
      .Campo("AdmensionalMin", &TFormatacaoBarras::AdmensionalMin)
      .Campo("AdmensionalMax", &TFormatacaoBarras::AdmensionalMax)
      .Campo("MinGapBarras", &TFormatacaoBarras::MinGapBarras)
      .Campo("FatorAlturaMaxima", &TFormatacaoBarras::FatorAlturaMaxima)
      .Campo("FonteValores", &TFormatacaoBarras::FonteValores, TipoFonte())
      .Campo("Labels", &TFormatacaoBarras::Labels)
      .Montar();
  return &tipo;
}

// Title, legend and border are nested records; only the background colour sits directly in this
// one and needs the colour description.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormatacao>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TFormatacao>("tpGrafico.TFormatacao")
      .Campo("Titulo", &TFormatacao::Titulo)
      .Campo("Plotar", &TFormatacao::Plotar)
      .Campo("Legenda", &TFormatacao::Legenda)
      .Campo("CorFundo", &TFormatacao::CorFundo, TipoCor())
      .Campo("Borda", &TFormatacao::Borda)
      .Campo("DestacarDadosMouse", &TFormatacao::DestacarDadosMouse)
      .Montar();
  return &tipo;
}

// This is the top of the tree: six arrays of records, through whose element types the other
// settings are reached. Formatacao is an array as well, though its name is singular, so its
// settings sit one level deeper, inside an element.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TSetupData>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TSetupData>("tpGrafico.TSetupData")
      .Campo("Formatacao", &TSetupData::Formatacao)
      .Campo("Eixos", &TSetupData::Eixos)
      .Campo("Series", &TSetupData::Series)
      .Campo("Partes", &TSetupData::Partes)
      .Campo("Barras", &TSetupData::Barras)
      .Campo("Limites", &TSetupData::Limites)
      .Montar();
  return &tipo;
}

// ID2 and Grupo are declared as std::string, not TId, and are described that way. Code that treats
// fields of type "TId" specially therefore does not pick them out.
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TLegendaItens>) {
  static const rtti::TTypeInfo tipo = rtti::Registro<TLegendaItens>("tpGrafico.TLegendaItens")
      .Campo("ID2", &TLegendaItens::ID2)
      .Campo("Grupo", &TLegendaItens::Grupo)
      .Campo("Texto", &TLegendaItens::Texto)
      .Campo("X", &TLegendaItens::X)
      .Campo("Y", &TLegendaItens::Y)
      .Campo("Ocultado", &TLegendaItens::Ocultado)
      .Campo("Marca", &TLegendaItens::Marca)
      .Campo("LegendaItemType", &TLegendaItens::LegendaItemType)
      .Montar();
  return &tipo;
}

namespace rtti {

// These two overloads sit in namespace rtti because argument-dependent lookup on
// Tag<platform::...> searches rtti and platform, but not the global namespace where the model's
// own overloads are. Moved out of rtti, they would no longer be found that way.
const TTypeInfo* TypeInfoOf(Tag<platform::TPenStyle>) {
  static const TTypeInfo tipo = Enumeracao<platform::TPenStyle>(
      "platform.TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
  return &tipo;
}

// The names follow the ordinals of the platform's brush styles, so a marker's default Estilo,
// bsSolid, is written "bsSolid".
const TTypeInfo* TypeInfoOf(Tag<platform::TBrushStyle>) {
  static const TTypeInfo tipo =
      Enumeracao<platform::TBrushStyle>("platform.TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                                                 "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
  return &tipo;
}

}  // namespace rtti

namespace {
// These objects are constructed during static initialization, each from the description its
// TypeInfoOf call returns. The descriptions are function-local statics built on demand, so the
// order of the entries does not matter to them, and being completed before the array they are also
// destroyed after it. A new model type needs an entry here besides its TypeInfoOf overload. The
// renamed aliases such as TId have no entry and are reached only through the fields that use them.
const rtti::TRegistroTipo registros[] = {
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TBotaoEsquerdoInteracao>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegendaOrientacao>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegendaClick>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegendaPosition>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegendaItemType>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLimiteType>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TPenWidth>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMarcaStyle>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TPlotTipo>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TPlotFiltro1>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TBarraAdmensional>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TGraficoAcao>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TRegressaoTipo>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TTexto>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TTituloEixo>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TCaneta>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLinha>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TMarca>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TValores>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TEixo>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegenda>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TRegressao>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TSerie>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TParte>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TBarra>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLimite>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TFormatacaoPartes>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TFormatacaoBarras>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TFormatacao>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TSetupData>{})),
    rtti::TRegistroTipo(TypeInfoOf(rtti::Tag<TLegendaItens>{})),
    rtti::TRegistroTipo(rtti::TypeInfoOf(rtti::Tag<platform::TPenStyle>{})),
    rtti::TRegistroTipo(rtti::TypeInfoOf(rtti::Tag<platform::TBrushStyle>{}))};
}  // namespace
