// The floor for bench_cli_throughput: copies standard input or a file to standard output line
// by line (getline and a buffered write), doing nothing else.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  std::FILE* input = argc > 1 ? std::fopen(argv[1], "r") : stdin;
  if (input == nullptr) return 2;
  char* line = nullptr;
  std::size_t capacity = 0;
  ssize_t length = 0;
  while ((length = getline(&line, &capacity, input)) > 0) {
    if (std::fwrite(line, 1, static_cast<std::size_t>(length), stdout) !=
        static_cast<std::size_t>(length)) {
      return 1;
    }
  }
  std::free(line);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
