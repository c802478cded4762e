// The generated game folder, with the tables that name its files built.
#pragma once

#include "core/countries.h"
#include "core/game_paths.h"
#include "core/game_setup.h"
#include "core/unit_type.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>

class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { InitGameData(); }
    static std::string Resolved(const std::string& path) { return ResolvePathIn(KARVOSSA_GAME_FOLDER, path); }
    static QImage Load(const std::string& path) {
        return QImage(QString::fromStdString(Resolved(path))).convertToFormat(QImage::Format_RGB32);
    }
};
