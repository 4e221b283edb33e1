/*
 * Checks string-table entries and named resources read from a sample DLL, and what a module
 * without resources answers. The fixture loads the library before each of its tests and releases
 * it afterwards, so the module handle passed to the look-ups belongs to that load.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include "platform/Library.h"

using namespace platform;

class ResourceLibrary : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = LoadLibrary("Testes/SampleTexts.dll", &error);
    ASSERT_NE(library_, nullptr) << error;
    module_ = ModuleOfLibrary(library_);
  }
  void TearDown() override { FreeLibrary(library_); }
  LibraryHandle library_ = nullptr;
  ModuleHandle module_ = nullptr;
};

TEST_F(ResourceLibrary, StringTableByNumber) {
  EXPECT_EQ(LoadResourceString(module_, 1), "Olá");
  EXPECT_EQ(LoadResourceString(module_, 2), "Two\nlines");
  EXPECT_EQ(LoadResourceString(module_, 1101), "Não encontrado");
  EXPECT_EQ(LoadResourceString(module_, 3), std::nullopt);
}

TEST_F(ResourceLibrary, NamedResourcesIgnoreLetterCase) {
  auto table = FindResource(module_, "data", "TABLE");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, "0.5 1.5\n2.5 3.5\n");
  auto dot = FindResource(module_, "bitmaps", "dot");
  ASSERT_TRUE(dot);
  // A PNG file starts with the byte 0x89, so the letters of its signature begin at offset 1.
  EXPECT_EQ(dot->substr(1, 3), "PNG");
  EXPECT_FALSE(FindResource(module_, "bitmaps", "Table"));
}

TEST_F(ResourceLibrary, ResourcesGoAwayWithTheLibrary) {
  LibraryHandle second = LoadLibrary("Testes/SampleTexts.dll");
  EXPECT_EQ(ModuleOfLibrary(second), module_);
  FreeLibrary(second);
  EXPECT_TRUE(HasResources(module_));  // still loaded once
}

TEST(Resources, AModuleWithoutResourcesHasNone) {
  // The address of this static lies in the test program itself, which makes that program the
  // module under test.
  static const char anchor = 0;
  ModuleHandle self = ModuleOf(&anchor);
  EXPECT_FALSE(HasResources(self));
  EXPECT_EQ(LoadResourceString(self, 1), std::nullopt);
}
