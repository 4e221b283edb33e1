#pragma once
// TArray<T>: the handle-to-shared-block array behind every value container of the program.
//
// - A TArray is a handle to a reference-counted block of elements; an empty array is a null
//   handle, unless room was reserved in it (Reserve) before its first element.
// - Copying a handle shares the block: an element written through one handle is seen through
//   every handle of that block.
// - Changing the length (SetLength, Append, AppendAll, Insert, Delete) or reserving room
//   (Reserve) first gives the changing handle a block of its own when the block is shared; the
//   other handles keep the old block.
// - Nested arrays are handles too: copying a TArray<TArray<double>> shares its rows.
//
// Length() is always the element count. A block owned by one handle keeps spare room behind its
// last element (it doubles when full) so that appending one element at a time costs amortised
// constant time; the spare room is never visible and is dropped whenever the block is copied. Reference counts are not
// atomic: a container is used by one thread at a time.

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class TArray;

namespace tarray_detail {
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<TArray<T>> : std::true_type {};
// Elements that may be moved in memory with memcpy/realloc: plain values and array handles
// (a handle is a single pointer that nothing else points back to).
template <class T>
inline constexpr bool kRelocatable = std::is_trivially_copyable_v<T> || IsHandle<T>::value;

// The blocks of every array come from here (TArrayBlocos.cpp): a small block freed is kept by its
// thread for the next block of its size, so arrays made and dropped by the hundred (a design's
// inputs, its results) cost no trip through the C library's allocator. A block is asked for and
// given back with the same byte count; TamanhoBloco is what a block of that count really holds,
// for realloc.
void* AlocarBloco(std::size_t bytes);
void LiberarBloco(void* bloco, std::size_t bytes) noexcept;
inline std::size_t TamanhoBloco(std::size_t bytes) { return (bytes + 15) & ~std::size_t{15}; }
}  // namespace tarray_detail

template <class T>
class TArray {
 public:
  using value_type = T;

  TArray() noexcept = default;
  TArray(std::initializer_list<T> items) {
    if (items.size() == 0) return;
    Allocate(static_cast<int>(items.size()));
    int i = 0;
    for (const T& item : items) new (data_ + i++) T(item);
    Head()->length = i;
  }
  TArray(const TArray& other) noexcept : data_(other.data_) {
    if (data_) ++Head()->refs;
  }
  TArray(TArray&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}
  TArray& operator=(const TArray& other) noexcept {
    if (other.data_) ++other.Head()->refs;  // first, in case both share a block
    Release();
    data_ = other.data_;
    return *this;
  }
  TArray& operator=(TArray&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
  }
  ~TArray() { Release(); }

  int Length() const noexcept { return data_ ? Head()->length : 0; }
  int High() const noexcept { return Length() - 1; }
  bool Empty() const noexcept { return Length() == 0; }

  // Element access does not copy the block: a write is seen through every sharing handle.
  T& operator[](int i) const noexcept {
    assert(i >= 0 && i < Length());
    return data_[i];
  }
  T* begin() const noexcept { return data_; }
  T* end() const noexcept { return data_ ? data_ + Head()->length : nullptr; }
  T* data() const noexcept { return data_; }
  T& Last() const noexcept { return (*this)[High()]; }

  // Exchanges two handles; no element is touched.
  friend void swap(TArray& a, TArray& b) noexcept { std::swap(a.data_, b.data_); }

  // A new block of exactly Length() elements holding copies of these elements. Nested handles
  // are copied as handles: the rows of a cloned matrix are still shared.
  TArray Clone() const {
    TArray copy;
    int length = Length();
    if (length == 0) return copy;
    copy.Allocate(length);
    CopyConstruct(copy.data_, data_, length);
    copy.Head()->length = length;
    return copy;
  }

  // True when both handles point at the same block (two empty arrays share "no block").
  bool SameBlock(const TArray& other) const noexcept { return data_ == other.data_; }
  int RefCount() const noexcept { return data_ ? Head()->refs : 0; }

  // New length; new elements are value-initialised (0, false, "", empty array). A shared block
  // is left to its other handles and this handle gets a block of its own.
  void SetLength(int n) {
    if (n <= 0) {
      Release();
      return;
    }
    if (!data_) {
      Allocate(n);
      ConstructDefault(0, n);
      return;
    }
    int length = Head()->length;
    if (Head()->refs > 1) {
      Detach(n, n);
      return;
    }
    if (n > Head()->capacity) Grow(GrownCapacity(n));
    if (n > length) ConstructDefault(length, n);
    else DestroyRange(n, length);
    Head()->length = n;
  }

  // Gives this handle a block of its own when the block is shared (contents unchanged).
  void MakeUnique() {
    if (data_ && Head()->refs > 1) Detach(Head()->length, Head()->length);
  }

  void Append(const T& item) {
    if (Appendable()) {
      new (data_ + Head()->length) T(item);
      ++Head()->length;
    } else {
      T copy(item);  // the item may live in this very block
      Append(std::move(copy));
    }
  }
  void Append(T&& item) {
    int length = Length();
    if (!Appendable()) {
      if (!data_) Allocate(1);
      else if (Head()->refs > 1) Detach(length, length + 1);
      else Grow(GrownCapacity(length + 1));
    }
    new (data_ + length) T(std::move(item));
    Head()->length = length + 1;
  }

  // Room for at least n elements in a block of this handle's own, so that appending up to n
  // elements in all allocates nothing more. A shared block is left to its other handles; an
  // empty array gets a block with no elements (still Empty()).
  void Reserve(int n) {
    if (n <= 0) return;
    if (!data_) {
      Allocate(n);
      return;
    }
    int length = Head()->length;
    if (Head()->refs > 1) Detach(length, n > length ? n : length);
    else if (n > Head()->capacity) Grow(n);
  }

  // Appends every element of `items` in order, growing the block once. `items` is held by
  // value, so an array may be appended to itself. When `items` held the only handle to its block
  // (an array handed over with std::move), its elements are moved rather than copied.
  void AppendAll(TArray items) {
    int count = items.Length();
    if (count == 0) return;
    // Read before this block may grow: when items holds the only handle to its block, that
    // block is not this one.
    const bool moving = items.Head()->refs == 1;
    int length = Length();
    int needed = length + count;
    if (!data_) Allocate(needed);
    else if (Head()->refs > 1) Detach(length, needed);
    else if (needed > Head()->capacity) Grow(GrownCapacity(needed));
    if (moving) MoveConstruct(data_ + length, items.data_, count);
    else CopyConstruct(data_ + length, items.data_, count);
    Head()->length = needed;
  }

  // Inserts before `index` (0..Length()); the block becomes this handle's own.
  void Insert(int index, T item) {
    int length = Length();
    assert(index >= 0 && index <= length);
    Append(std::move(item));
    if constexpr (tarray_detail::kRelocatable<T>) {
      // Shift the tail up by one place as raw bytes and put the new element in the gap.
      alignas(T) unsigned char last[sizeof(T)];
      std::memcpy(last, static_cast<void*>(data_ + length), sizeof(T));
      std::memmove(static_cast<void*>(data_ + index + 1), static_cast<void*>(data_ + index),
                   sizeof(T) * static_cast<std::size_t>(length - index));
      std::memcpy(static_cast<void*>(data_ + index), last, sizeof(T));
    } else {
      for (int i = length; i > index; --i) std::swap(data_[i], data_[i - 1]);
    }
  }

  // Drops the element at `index` keeping the order; the block becomes this handle's own.
  void Delete(int index) {
    int length = Length();
    assert(index >= 0 && index < length);
    if (length == 1) {
      Release();
      return;
    }
    MakeUnique();
    if constexpr (tarray_detail::kRelocatable<T>) {
      data_[index].~T();
      std::memmove(static_cast<void*>(data_ + index), static_cast<void*>(data_ + index + 1),
                   sizeof(T) * static_cast<std::size_t>(length - index - 1));
      Head()->length = length - 1;
    } else {
      for (int i = index; i + 1 < length; ++i) std::swap(data_[i], data_[i + 1]);
      SetLength(length - 1);
    }
  }

 private:
  struct Header {
    int refs;
    int length;
    int capacity;
  };
  static constexpr std::size_t kHeaderSize =
      (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T) < alignof(std::max_align_t)
          ? alignof(std::max_align_t)
          : (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);

  static std::size_t BlockBytes(int capacity) noexcept {
    return kHeaderSize + sizeof(T) * static_cast<std::size_t>(capacity);
  }
  Header* Head() const noexcept {
    return reinterpret_cast<Header*>(reinterpret_cast<char*>(data_) - kHeaderSize);
  }
  // The capacity to grow an unshared block to when it must hold `needed` elements: at least
  // double the present one, so that appending n elements one at a time moves O(n) elements.
  int GrownCapacity(int needed) const noexcept {
    long long doubled = 2LL * Head()->capacity;
    long long limit = 0x7FFFFFFF;
    return static_cast<int>(needed > doubled ? needed : (doubled < limit ? doubled : limit));
  }
  bool Appendable() const noexcept {
    return data_ && Head()->refs == 1 && Head()->length < Head()->capacity;
  }

  static T* NewBlock(int capacity) {
    void* raw = tarray_detail::AlocarBloco(BlockBytes(capacity));
    if (!raw) throw std::bad_alloc();
    auto* head = static_cast<Header*>(raw);
    head->refs = 1;
    head->length = 0;
    head->capacity = capacity;
    return reinterpret_cast<T*>(static_cast<char*>(raw) + kHeaderSize);
  }
  void Allocate(int capacity) { data_ = NewBlock(capacity); }

  void ConstructDefault(int from, int to) {
    if constexpr (std::is_trivially_default_constructible_v<T>) {
      std::memset(static_cast<void*>(data_ + from), 0, sizeof(T) * static_cast<std::size_t>(to - from));
    } else {
      for (int i = from; i < to; ++i) new (data_ + i) T();
    }
    Head()->length = to;
  }
  static void CopyConstruct(T* to, const T* from, int count) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::memcpy(static_cast<void*>(to), from, sizeof(T) * static_cast<std::size_t>(count));
    } else {
      for (int i = 0; i < count; ++i) new (to + i) T(from[i]);
    }
  }
  // The moved-from elements stay to be destroyed with their block.
  static void MoveConstruct(T* to, T* from, int count) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::memcpy(static_cast<void*>(to), from, sizeof(T) * static_cast<std::size_t>(count));
    } else {
      for (int i = 0; i < count; ++i) new (to + i) T(std::move(from[i]));
    }
  }
  void DestroyRange(int from, int to) {
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (int i = from; i < to; ++i) data_[i].~T();
  }

  // Moves a block owned by this handle alone into one of the given capacity.
  void Grow(int capacity) {
    int length = Head()->length;
    if constexpr (tarray_detail::kRelocatable<T>) {
      void* raw = std::realloc(Head(), tarray_detail::TamanhoBloco(BlockBytes(capacity)));
      if (!raw) throw std::bad_alloc();
      data_ = reinterpret_cast<T*>(static_cast<char*>(raw) + kHeaderSize);
      Head()->capacity = capacity;
    } else {
      T* fresh = NewBlock(capacity);
      for (int i = 0; i < length; ++i) {
        new (fresh + i) T(std::move(data_[i]));
        data_[i].~T();
      }
      tarray_detail::LiberarBloco(Head(), BlockBytes(Head()->capacity));
      data_ = fresh;
      Head()->length = length;
    }
  }

  // Leaves the shared block to its other handles; this handle gets a copy of its first
  // `length` elements (value-initialised beyond the old end) in a block of `capacity`.
  void Detach(int length, int capacity) {
    T* old = data_;
    int oldLength = Head()->length;
    T* fresh = NewBlock(capacity);
    int copied = length < oldLength ? length : oldLength;
    CopyConstruct(fresh, old, copied);
    --Head()->refs;
    data_ = fresh;
    Head()->length = copied;
    if (length > copied) ConstructDefault(copied, length);
  }

  void Release() noexcept {
    if (!data_) return;
    if (--Head()->refs == 0) FreeBlock(data_);
    data_ = nullptr;
  }
  // Kept out of line: the freeing path is rare next to the count, and inlining it lets g++ 12
  // mistake the count of a second handle for a read of the freed block.
  [[gnu::noinline]] static void FreeBlock(T* data) noexcept {
    Header* head = reinterpret_cast<Header*>(reinterpret_cast<char*>(data) - kHeaderSize);
    if constexpr (!std::is_trivially_destructible_v<T>)
      for (int i = 0; i < head->length; ++i) data[i].~T();
    tarray_detail::LiberarBloco(head, BlockBytes(head->capacity));
  }

  T* data_ = nullptr;
};
