// A mono Ogg Vorbis tone made with libvorbisenc, for tests of Ogg loading.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rb::test {

// Encodes the given number of samples as a complete Ogg stream in memory; 11025 frames at a rate
// of 22050 make half a second.
inline std::vector<unsigned char> OggTone(int rate, int frames) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 1, rate, 0.1f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<unsigned char> out;
  ogg_page page;
  // Pageout hands over a page once enough data has gathered; flush forces out what is left,
  // however little. The page points into the stream's own memory, so its bytes are copied at once.
  auto pages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.insert(out.end(), page.header, page.header + page.header_len);
      out.insert(out.end(), page.body, page.body + page.body_len);
    }
  };
  ogg_packet head, commentHead, codeHead;
  vorbis_analysis_headerout(&dsp, &comment, &head, &commentHead, &codeHead);
  for (ogg_packet* p : {&head, &commentHead, &codeHead}) ogg_stream_packetin(&stream, p);
  // Vorbis wants the audio to begin on a fresh page, so the three header packets are flushed out
  // first.
  pages(true);
  auto encodeReady = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        pages(false);
      }
    }
  };
  for (int at = 0; at < frames; at += 1024) {
    const int n = std::min(1024, frames - at);
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    // The phase counts from the start of the tone, not of the chunk, so the wave runs on unbroken
    // from sample 1023 to 1024.
    for (int i = 0; i < n; ++i) buffer[0][i] = 0.3f * std::sin((at + i) * 0.1f);
    vorbis_analysis_wrote(&dsp, n);
    encodeReady();
  }
  // Writing zero samples marks the end of the stream, which lets the encoder release its last
  // blocks.
  vorbis_analysis_wrote(&dsp, 0);
  encodeReady();
  pages(true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace rb::test
