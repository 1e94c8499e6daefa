#include "editorconfig.h"

EditorConfig &Config()
{
    static EditorConfig config;
    return config;
}
