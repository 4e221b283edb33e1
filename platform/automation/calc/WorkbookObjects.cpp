// The Workbooks collection and the Workbook object: adding, opening, saving and closing
// workbooks. Workbooks open hidden, with macros disabled and links not updated; files are
// stored in the office's temporary folder, copied to a temporary file beside the target and
// renamed into place.
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <fcntl.h>
#include <osl/file.hxx>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CalcObject.h"
#include "Objects.h"
#include "platform/Paths.h"

namespace calcserver {

namespace {

std::string AbsolutePath(const std::string& given) {
  std::string path = platform::NativePath(given);
  if (path.empty()) Refuse("a file name is needed");
  if (!platform::IsAbsolutePath(path)) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) Refuse("cannot resolve the file name '" + given + "'");
    path = platform::IncludeTrailingSlash(cwd) + path;
  }
  return path;
}

rtl::OUString FileUrl(const std::string& path) {
  rtl::OUString url;
  if (osl::FileBase::getFileURLFromSystemPath(ToOU(path), url) != osl::FileBase::E_None)
    Refuse("'" + path + "' is not a valid file name");
  return url;
}

// The export filter of a file format code (xlOpenXMLWorkbook 51, ...) or of the file's
// extension; the workbook format when neither says otherwise.
struct SaveFormat {
  const char* filter;
  const char* options;
};
SaveFormat FormatFor(const std::string& path, const Variant& fileFormat) {
  int code = fileFormat.IsEmpty() ? 0 : fileFormat.ToInt();
  std::string ext = LowerName(path.substr(path.rfind('.') == std::string::npos ? path.size() : path.rfind('.')));
  if (code == 52 || (code == 0 && ext == ".xlsm")) return {"Calc MS Excel 2007 VBA XML", ""};
  if (code == 56 || (code == 0 && ext == ".xls")) return {"MS Excel 97", ""};
  if (code == 60 || (code == 0 && ext == ".ods")) return {"calc8", ""};
  if (code == 6 || code == 62 || (code == 0 && ext == ".csv")) return {"Text - txt - csv (StarCalc)", "44,34,76,1"};
  return {"Calc MS Excel 2007 XML", ""};
}

// Copies the file into a new file of that name (never through a link there); errno tells why not.
bool CopyAsNew(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  bool ok = out >= 0;
  char block[65536];
  for (ssize_t n; ok && (n = ::read(in, block, sizeof block)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    for (ssize_t written = 0; ok && written < n;) {
      const ssize_t w = ::write(out, block + written, static_cast<std::size_t>(n - written));
      if (w < 0 && errno == EINTR) continue;
      ok = w > 0;
      written += w > 0 ? w : 0;
    }
  }
  const int code = errno;
  if (out >= 0 && ::close(out) != 0 && ok) ok = false;
  ::close(in);
  errno = ok ? 0 : (code ? code : EIO);
  return ok;
}

// The office stores the workbook, with its own temporary files ("lu*.tmp" beside what it
// writes), in its temporary folder, which goes with the office; only the finished file comes into
// the target's folder. A stop of analysis slots kills a slot's program and office in the middle
// of a save: a store beside the target had left the office's temporary files and a half-written
// workbook in the user's folder.
void StoreAs(const Session& session, Book& book, const std::string& path, const Variant& fileFormat) {
  SaveFormat format = FormatFor(path, fileFormat);
  const std::string process = std::to_string(::getpid());
  std::string temporary = platform::TemporaryPathBeside(path, ".saving-" + process);
  const std::string officeFolder = session.OfficeTempFolder();
  // The stored file's name only needs to be the workbook's own in the office's folder; it is cut
  // to a length that a file name may have, as the temporary one is.
  const std::string stored =
      officeFolder.empty() ? temporary
                           : platform::TemporaryPathBeside(
                                 platform::IncludeTrailingSlash(officeFolder) + platform::ExtractFileName(path),
                                 ".saving-" + process);
  Sequence<css::beans::PropertyValue> props(*format.options ? 3 : 2);
  props.getArray()[0] = Property("FilterName", Any(rtl::OUString::createFromAscii(format.filter)));
  props.getArray()[1] = Property("Overwrite", Any(true));
  if (*format.options) props.getArray()[2] = Property("FilterOptions", Any(rtl::OUString::createFromAscii(format.options)));
  // The temporary file is made here first, so a folder where no file can be made (read-only,
  // not the user's) is told with the system's reason. The office's own store there failed with
  // no reason and its process ended with it, taking every open workbook along.
  // It is taken away again until the office has stored the workbook.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) Refuse("cannot write '" + path + "': " + std::strerror(errno));
  ::close(fd);
  if (stored != temporary) std::remove(temporary.c_str());
  try {
    Reference<css::frame::XStorable>(book.document, UNO_QUERY_THROW)->storeToURL(FileUrl(stored), props);
  } catch (...) {
    std::remove(stored.c_str());
    throw;
  }
  if (stored != temporary) {
    // A rename where both folders are on one file system, a copy otherwise.
    const bool movido = ::rename(stored.c_str(), temporary.c_str()) == 0 || CopyAsNew(stored, temporary);
    const int codigo = errno;
    std::remove(stored.c_str());
    if (!movido) {
      std::remove(temporary.c_str());
      Refuse("cannot write '" + path + "': " + std::strerror(codigo));
    }
  }
  // The office makes the file with its own permissions; the replaced workbook's go over to it,
  // so a private workbook does not become readable to others.
  if (!platform::ReplaceWithFinishedFile(temporary, path)) {
    std::remove(temporary.c_str());
    Refuse("cannot write '" + path + "'");
  }
  book.path = path;
  book.name = platform::ExtractFileName(path);
  Reference<css::util::XModifiable>(book.document, UNO_QUERY_THROW)->setModified(false);
}

void CloseBook(Session& session, const std::shared_ptr<Book>& book) {
  if (book->closed) return;
  Reference<css::util::XCloseable>(book->document, UNO_QUERY_THROW)->close(true);
  book->closed = true;
  std::erase(session.books, book);
}

std::shared_ptr<Book> Load(Session& session, const rtl::OUString& url, Sequence<css::beans::PropertyValue> props) {
  Reference<css::frame::XComponentLoader> loader(session.Desktop(), UNO_QUERY_THROW);
  auto book = std::make_shared<Book>();
  book->document = loader->loadComponentFromURL(url, "_blank", 0, props);
  if (!book->document.is()) Refuse("the workbook could not be loaded");
  session.books.push_back(book);
  return book;
}

class WorkbookObject : public CalcObject {
 public:
  WorkbookObject(std::shared_ptr<Session> session, std::shared_ptr<Book> book)
      : CalcObject(std::move(session)), book_(std::move(book)) {}
  const std::shared_ptr<Book>& TheBook() const { return book_; }

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (book_->closed) Refuse("the workbook has been closed");
    if (kind == InvokeKind::Put) NoMember(m, "Workbook (property write)");
    if (SameName(m, "Name")) return Variant(book_->name);
    if (SameName(m, "FullName")) return Variant(book_->path.empty() ? book_->name : book_->path);
    if (SameName(m, "Path"))
      return Variant(book_->path.empty() ? std::string() : platform::ExtractFilePath(book_->path).substr(
                                                               0, platform::ExtractFilePath(book_->path).size() - 1));
    if (SameName(m, "Sheets") || SameName(m, "Worksheets")) {
      Variant sheets = MakeSheets(session_, book_);
      return args.empty() ? sheets : sheets.Get("Item", args);
    }
    if (SameName(m, "ActiveSheet")) return MakeSheet(session_, ActiveSheet(book_));
    if (SameName(m, "Activate")) return Variant();
    if (SameName(m, "Save")) {
      if (book_->path.empty()) Refuse("the workbook has no file yet: use SaveAs");
      StoreAs(*session_, *book_, book_->path, Variant());
      return Variant();
    }
    if (SameName(m, "SaveAs")) {
      ArgumentList a("SaveAs", args, {"Filename", "FileFormat"});
      StoreAs(*session_, *book_, AbsolutePath(a.Required(0).ToString()), a[1]);
      return Variant();
    }
    if (SameName(m, "Close")) {
      // Close(SaveChanges, Filename): saves first only when asked to.
      ArgumentList a("Close", args, {"SaveChanges", "Filename", "RouteWorkbook"});
      if (a.Has(0) && a[0].ToBool()) {
        if (a.Has(1)) StoreAs(*session_, *book_, AbsolutePath(a[1].ToString()), Variant());
        else if (book_->path.empty()) Refuse("the workbook has no file yet: give a Filename to save it");
        else StoreAs(*session_, *book_, book_->path, Variant());
      }
      CloseBook(*session_, book_);
      return Variant();
    }
    NoMember(m, "Workbook");
  }

 private:
  std::shared_ptr<Book> book_;
};

class WorkbooksObject : public CalcObject {
 public:
  using CalcObject::CalcObject;

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (kind == InvokeKind::Put) NoMember(m, "Workbooks (property write)");
    if (SameName(m, "Count")) return Variant(static_cast<int>(session_->books.size()));
    if (SameName(m, "Item")) return Item(ArgumentList("Item", args, {"Index"}).Required(0));
    if (SameName(m, "Add")) {
      auto book = Load(*session_, "private:factory/scalc",
                       Sequence<css::beans::PropertyValue>(&kHidden, 1));
      book->name = "Book" + std::to_string(++session_->booksCreated);
      return MakeWorkbook(session_, book);
    }
    if (SameName(m, "Open")) return Open(args);
    if (SameName(m, "Close")) {
      while (!session_->books.empty()) CloseBook(*session_, session_->books.front());
      return Variant();
    }
    NoMember(m, "Workbooks");
  }

 private:
  static inline const css::beans::PropertyValue kHidden = Property("Hidden", Any(true));

  Variant Item(const Variant& index) {
    if (index.Type() == automation::VarType::String) {
      for (const auto& book : session_->books)
        if (SameName(book->name, index.ToString())) return MakeWorkbook(session_, book);
      BadIndex("Workbooks", index);
    }
    int n = index.ToInt();
    if (n < 1 || n > static_cast<int>(session_->books.size())) BadIndex("Workbooks", index);
    return MakeWorkbook(session_, session_->books[static_cast<std::size_t>(n - 1)]);
  }

  // Open(Filename, UpdateLinks, ReadOnly, Format, Password): a workbook already open under
  // that file is returned as it is.
  Variant Open(const Arguments& args) {
    ArgumentList a("Open", args, {"Filename", "UpdateLinks", "ReadOnly", "Format", "Password"});
    std::string path = AbsolutePath(a.Required(0).ToString());
    if (!platform::FileExists(path)) Refuse("'" + path + "' could not be found");
    for (const auto& book : session_->books)
      if (book->path == path) return MakeWorkbook(session_, book);
    std::vector<css::beans::PropertyValue> props = {
        kHidden,
        Property("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
        Property("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE)),
        Property("ReadOnly", Any(a.Has(2) && a[2].ToBool()))};
    if (a.Has(4)) props.push_back(Property("Password", Any(ToOU(a[4].ToString()))));
    auto book = Load(*session_, FileUrl(path), Sequence<css::beans::PropertyValue>(props.data(), static_cast<sal_Int32>(props.size())));
    book->path = path;
    book->name = platform::ExtractFileName(path);
    return MakeWorkbook(session_, book);
  }
};

}  // namespace

Variant MakeWorkbooks(std::shared_ptr<Session> session) {
  return Variant(std::make_shared<WorkbooksObject>(std::move(session)));
}

Variant MakeWorkbook(std::shared_ptr<Session> session, std::shared_ptr<Book> book) {
  return Variant(std::make_shared<WorkbookObject>(std::move(session), std::move(book)));
}

std::shared_ptr<Book> BookOf(const Variant& value) {
  if (!value.IsObject()) return nullptr;
  auto workbook = dynamic_cast<const WorkbookObject*>(value.Object().get());
  return workbook ? workbook->TheBook() : nullptr;
}

}  // namespace calcserver
