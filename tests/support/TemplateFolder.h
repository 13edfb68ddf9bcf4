#pragma once

#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "engine/TemporaryFolder.h"

// A resource folder for templates that only a test needs.
class TemplateFolder {
public:
    TemplateFolder() { engine::Resources::AddFolder(_folder.Path()); }

    // `name` is like "Panels/Test".
    void Add(const std::string& name, const std::string& xml) const {
        const auto file = _folder.Path() / (name + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << xml;
    }

private:
    engine::TemporaryFolder _folder;
};
