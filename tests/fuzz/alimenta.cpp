// The main of a fuzz target outside libFuzzer: feeds each file named on the command line
// (each file of a named folder, in name order) to LLVMFuzzerTestOneInput once. CTest runs
// the kept inputs of every target so in any build, sanitizers or not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> arquivos;
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    if (fs::is_directory(p)) {
      std::vector<fs::path> da_pasta;
      for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file() && e.path().filename().string().front() != '.') da_pasta.push_back(e.path());
      std::sort(da_pasta.begin(), da_pasta.end());
      arquivos.insert(arquivos.end(), da_pasta.begin(), da_pasta.end());
    } else if (fs::is_regular_file(p)) {
      arquivos.push_back(p);
    } else {
      std::fprintf(stderr, "entrada não encontrada: %s\n", argv[i]);
      return 2;
    }
  }
  for (const fs::path& p : arquivos) {
    std::ifstream in(p, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%s\n", p.filename().string().c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu entradas sem falha\n", arquivos.size());
  return 0;
}
