#pragma once
// The container of an experiment plan: the limits of the study's variables, the raw points that
// the plan's generator fills, the per-point discard flags, and the designs made from the points.
// A generator plan assigns its own generator to OnExecutarDoe; GerarPontos runs it, turns the
// raw points into designs (common variables then relative ones, the plan's tool ID as Tag), kept
// as their inputs only, frees the raw points and writes the log lines of the generation. A
// generator of millions of points may instead add its designs straight to Projetos
// (AcrescentarProjeto), holding no row of its own per point. Given the designs a stopped run of
// the plan evaluated (Feitos), a generation compares its first designs with them as it makes them
// and keeps only the designs from the first that differs (Projetos.Inicio counts the ones before).
//
// Variables are ordered as the designs hold them: the common variables first, in the order of
// their items in the study, then the relative ones.

#include <cstdint>
#include <string>

#include "framework/Evento.h"
#include "framework/Rtti.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "optimisers/core/tpOtimizacao.h"
#include "plans/base/PontosPlano.h"

class TDoeBase : public TObject {
  ORV_CLASSE(TDoeBase)
  using EOnAtualizarLog = TEvento<void(const std::string& pTexto)>;
  using EOnExecutarDoe = TEvento<void()>;

  TDoeBase() = default;
  // The generator a plan assigns usually captures the plan itself: a copy would call the original.
  TDoeBase(const TDoeBase&) = delete;
  TDoeBase& operator=(const TDoeBase&) = delete;

  EOnAtualizarLog fOnAtualizarLog;  // published as OnAtualizarLog
  EOnExecutarDoe fOnExecutarDoe;    // published as OnExecutarDoe: the plan's generator

  TPontosPlano Projetos;           // the designs of the last generation
  TPontosPlano Feitos;             // a stopped run's designs, for the next generation only
  TMatriz Pontos;                  // raw points: one row per point, one value per variable; freed once converted
  TVetorBool PontosErro;           // one flag per requested point; true discards the point
  std::int32_t NumPontos = 0;      // the number of points asked for
  std::int32_t NumVariaveisX = 0;  // common variables
  std::int32_t NumVariaveisV = 0;  // relative variables
  TVetor Xmin, Xmax, Xres;         // per variable: lower limit, upper limit, grid step
  std::string TagID;               // the plan's tool ID: every design's Tag, every log line

  // The plan item's "NumeroPontos", then the limits of the study's variables.
  void AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais);
  // "Minimo", "Maximo" and "Resolucao" of every "VariavelComum" item, then of every
  // "VariavelRelativa" item; the counts of both kinds.
  void AdicionarLimites(const TSetupGlobal& pDados);
  // Explicit limits (copies); the number of points and the counts of variables stay.
  void AdicionarLimites(const TVetor& pMinimo, const TVetor& pMaximo, const TVetor& pResolucao);

  // Runs the generator, converts its points into Projetos and logs the generation.
  void GerarPontos();
  // For a generator: appends a design of pN values to Projetos, as a raw row of them would be
  // converted (values missing from a short row are -1). While the designs made so far are each
  // equal to the stopped run's design at their place (Feitos), it is counted in Projetos.Inicio
  // instead when it equals the next one too.
  void AcrescentarProjeto(const double* pValores, int pN);

  // The number of variables the limits describe: explicit limit vectors of different lengths
  // describe only as many variables as the shortest of them.
  int NumVariaveis() const;

 private:
  void ConverterPontos();
  void AtualizarLog(const std::string& pTexto);
};

// The number of grid points of a variable, Round((pMaximo - pMinimo) / pResolucao) + 1. A
// variable without a positive step, or whose maximum lies below its minimum, has one: its
// minimum.
std::int64_t NumeroNiveisGrade(double pMinimo, double pMaximo, double pResolucao);
