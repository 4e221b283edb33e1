#pragma once
// Invariant number text: '.' as decimal separator, no grouping, "+INF" and "-INF" for the
// infinities, whatever the user's regional settings. Every number written to settings, project
// blocks, tables and command rows goes through these routines.

#include <string>
#include <string_view>

// The number format of one conversion: only the two separators influence the results.
class TRegional {
 public:
  struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
  };

  TRegional(char pDecimalSeparator, char pThousandSeparator);
  void Configurar(char pDecimalSeparator, char pThousandSeparator);

  TFormatSettings Formato;
};

std::string FloatToTexto(double x);
std::string FloatToTextoDigitos(double x, int nDigitos);
std::string FloatToTextoAuto(double x, int nDigitos, bool pAuto);
std::string IntToTexto(long long n);
double TextoToFloat(std::string_view pTexto);
int TextoToInt(std::string_view pTexto);
bool TextoToBool(std::string_view pTexto);
std::string BoolToTexto(bool b);
bool IsNumero(std::string_view pTexto);
bool IsInteiro(std::string_view pTexto);
int ContarCasasDecimais(double x);
int GetOrdemGrandeza(double x);
double GetToleranciaRelativa(double pTolerancia, double a, double b);
bool IsResolucaoValida(double pMinimo, double pMaximo, double pResolucao);

