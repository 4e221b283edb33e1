// fe_standin: the test tree's stand-in for the finite-element batch program that the
// finite-element solver runs. It takes the batch command line that the solver builds
//
//   fe_standin -b -i <input macro> -o <output file> -j JobOpt -l en-us -d 3D -s noread -smp -np 4 -p ansys
//
// runs the input macro in the working folder and writes a listing of what it did to the output
// file. It understands a small macro language of its own, enough for the solver's tests:
//
//   /CLEAR, START              ignored
//   *SET,name,value            name := value (a number, a name, or "a op b" with + - * /)
//   *WRITE,file,value          appends the value (or the text as written when it is neither a
//                              number nor a known name) as one line to file
//   /EXIT,code                 ends at once with that exit code (a number or a name, its whole
//                              part)
//   *SLEEP,seconds             waits (a hanging program)
//   *CRASH                     ends by a signal (a crashing program)
//   anything else, ! comments  ignored
//
// A command line without -b, -i and -o is refused with exit code 2; a macro that cannot be read
// gives exit code 3.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Trim(const std::string& s) {
  const auto inicio = s.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return "";
  return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

std::vector<std::string> Campos(const std::string& linha) {
  std::vector<std::string> campos;
  std::stringstream texto(linha);
  for (std::string campo; std::getline(texto, campo, ',');) campos.push_back(Trim(campo));
  return campos;
}

class Macro {
 public:
  explicit Macro(std::ostream& listagem) : listagem_(listagem) {}

  bool Valor(const std::string& texto, double& valor) const {
    const std::string t = Trim(texto);
    if (auto v = variaveis_.find(t); v != variaveis_.end()) {
      valor = v->second;
      return true;
    }
    char* fim = nullptr;
    valor = std::strtod(t.c_str(), &fim);
    return !t.empty() && fim && *fim == '\0';
  }

  // "a op b" or a single operand.
  bool Expressao(const std::string& texto, double& valor) const {
    for (char op : {'+', '-', '*', '/'}) {
      const auto p = texto.find(op, 1);
      double a = 0, b = 0;
      if (p == std::string::npos || !Valor(texto.substr(0, p), a) || !Valor(texto.substr(p + 1), b)) continue;
      valor = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
      return true;
    }
    return Valor(texto, valor);
  }

  void Executar(const std::string& linhaBruta) {
    const std::string linha = Trim(linhaBruta);
    listagem_ << linha << '\n';
    const std::vector<std::string> c = Campos(linha);
    if (c.empty()) return;
    std::string comando = c[0];
    for (char& ch : comando) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    double valor = 0;
    if (comando == "*SET" && c.size() >= 3 && Expressao(c[2], valor)) variaveis_[c[1]] = valor;
    if (comando == "*WRITE" && c.size() >= 3) {
      std::ofstream arquivo(c[1], std::ios::app);
      arquivo.precision(17);
      if (Valor(c[2], valor)) arquivo << valor << '\n';
      else arquivo << c[2] << '\n';
    }
    if (comando == "/EXIT") {
      listagem_.flush();
      std::exit(c.size() >= 2 && Valor(c[1], valor) ? static_cast<int>(valor) : 0);
    }
    if (comando == "*SLEEP" && c.size() >= 2 && Valor(c[1], valor))
      std::this_thread::sleep_for(std::chrono::duration<double>(valor));
    if (comando == "*CRASH") {
      listagem_.flush();
      std::raise(SIGSEGV);
    }
  }

 private:
  std::ostream& listagem_;
  std::map<std::string, double> variaveis_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string entrada, saida;
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-b") batch = true;
    if (a == "-i" && i + 1 < argc) entrada = argv[++i];
    else if (a == "-o" && i + 1 < argc) saida = argv[++i];
  }
  if (!batch || entrada.empty() || saida.empty()) {
    std::cerr << "usage: fe_standin -b -i <input> -o <output> ...\n";
    return 2;
  }
  std::ifstream macro(entrada);
  if (!macro) {
    std::cerr << "cannot read " << entrada << '\n';
    return 3;
  }
  std::ofstream listagem(saida);
  std::cout << "fe_standin: running " << entrada << std::endl;
  Macro executor(listagem);
  for (std::string linha; std::getline(macro, linha);) executor.Executar(linha);
  std::cout << "fe_standin: done" << std::endl;
  return 0;
}
