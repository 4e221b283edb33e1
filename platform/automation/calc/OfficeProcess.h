#pragma once
// One soffice.bin process serving one application object: started directly from an argument
// vector in its own process group, killed with the program that started it, listening on a
// named pipe (a local socket, never a TCP port) and owning a private profile, which also holds
// its temporary files. Stopping it leaves no process, socket, profile or temporary file behind,
// also after a crash.

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Process;
}

namespace calcserver {

class OfficeProcess {
 public:
  // Starts the server on the profile folder, which the object owns from now on (it is removed
  // by Stop). Raises std::runtime_error when the program cannot start, having removed the
  // profile folder.
  OfficeProcess(std::string profileFolder, std::string pipeName);
  ~OfficeProcess();  // Stop(0)
  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;

  const std::string& PipeName() const { return pipeName_; }
  int Pid() const;
  bool IsRunning();
  // Waits until the server listens on its pipe. A first start that ends asking for a restart
  // (as LibreOffice does once on a new profile) is restarted. Returns false with the reason
  // when the server ended or did not listen within the time.
  bool WaitUntilListening(int timeoutMs, std::string* reason);
  // Gives the server up to graceMs to end by itself, then kills its process group; removes the
  // sockets it listened on and its profile.
  void Stop(int graceMs);
  // Leaves the profile folder in place when the server stops.
  void KeepProfile() { keepProfile_ = true; }
  // The office's temporary folder, inside its profile (its TMPDIR); removed when it stops.
  std::string TempFolder() const;

 private:
  void Launch();
  void RememberSockets();

  std::string profileFolder_;
  std::string pipeName_;
  std::unique_ptr<platform::Process> process_;
  std::vector<std::string> sockets_;
  bool stopped_ = false;
  bool keepProfile_ = false;
};

// A pipe name that no other server of this machine uses.
std::string UniquePipeName();

}  // namespace calcserver
