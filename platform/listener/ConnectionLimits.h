#pragma once
// What an HTTPS listener allows its clients: deadlines, caps on connections and on the memory their
// bodies hold, the pace a body must keep, the workers. Every default has its reason beside it.
#include <cstddef>
#include <cstdint>

namespace platform::listener {

struct ConnectionLimits {
  // The handshake and the request head must arrive within this time of the connection opening or of
  // the previous answer; a body may take longer by its size over minBodyRate.
  int headDeadlineMs = 10000;
  int64_t minBodyRate = 16 * 1024;  // bytes a second
  // A body that has begun must keep moving: with no byte for this long the connection closes, for a
  // head that declares a large body and then nothing would hold its place for minutes.
  int bodyStallMs = 10000;
  // At the connection cap a body is judged by its pace since its head was whole: one that has had
  // less than minBodyRate asks for that time is holding a place, not uploading, and may be displaced
  // like an unfinished head, however often a byte of it comes (a byte every 0.7 s is never quiet).
  // Its first moments say little of its pace (the client may wait for 100 Continue, a long link's
  // window opens over a few round trips), so a body that is moving is judged only after this grace;
  // till then it goes after the unfinished heads and the bodies behind, yet before a body paused
  // while ahead of the rate: a client that opens its connections again within the grace would
  // otherwise hold the cap for good.
  int bodyGraceMs = 2000;
  // A body with no byte for this long is judged at once; one still ahead of the minimum rate has
  // paused between two pieces (an honest slow upload) and is displaced only when nothing else can
  // be. A client that is sending gets its next bytes through far sooner.
  int bodyQuietMs = 1000;
  // An answer goes as its client takes it, never with a thread waiting on a slow client: one its
  // client has acknowledged nothing of for this long (the client reads nothing) is dropped and the
  // connection reset. A client reading at any pace keeps it; one that stops costs its socket and its
  // answer's memory (booked with the bodies', below) this long, and the next request on the
  // connection is read only once the answer has gone, which is once its client has acknowledged it.
  // An address or network whose clients leave their answers unread begins fewer new connections for a
  // while (UnreadAnswers, which holds that policy with its reasons).
  int answerStallMs = 5000;
  // The worker that ran a route writes what the socket takes of its answer at once; the rest goes out
  // in turns as the socket has room, taken by the workers with the requests, by network and address,
  // each turn writing no more than this: a few milliseconds of a processor even in the 512-byte
  // records a client may ask for, so a client that reads as fast as it can holds a worker no longer,
  // and large enough that a turn costs little beside its hand-overs. The connection reader, which
  // does every handshake and read, writes no answer at all.
  size_t answerTurnBytes = 1024 * 1024;
  // What the system may hold to send on a connection (SO_SNDBUF; the system doubles it for its own
  // accounting). An answer counts in the body memory until its client has acknowledged it, and a
  // connection closed before that is reset, so whatever this holds is counted and no closed socket
  // goes on sending. Room for a 900 KB people list at once, which on loopback saves the list a turn
  // of waiting for room, and for a link of 100 Mbit/s 80 ms away; the system would let a socket grow
  // to what its own settings allow (4 MB by default).
  int sendBufferBytes = 1024 * 1024;
  // A request is run only when its answer would find this much room in the body memory (most answers
  // are smaller); one refused then is told the server is busy, having run nothing. A larger answer is
  // booked whole once made, past the shares when no room can be made, for its route has run.
  size_t answerRoom = 64 * 1024;
  // A request whose route expects to answer more than answerRoom (HttpsListener::ExpectAnswer): it
  // runs only once that much is booked for it (BodyBudget::Reserve), and until then waits, holding its
  // connection and no worker, before its route runs; those of addresses that take their answers
  // promptly first, and among them in the order they came. A request that has waited this long is
  // told the server is busy: long enough for answers taken promptly to end and make room (a 900 KB
  // people list at 80 KB/s takes 11 s, and readers that began together end together), as long as a
  // client of ours waits for a large answer. A client that asks again at once costs a handshake and a
  // request read this often, no answer made.
  int answerWaitMs = 20000;
  // An answer its client takes past its first window at less than this, for a few seconds, is taken
  // slowly: twice the minimum rate, as the slowest readers the server keeps answers for take them. It
  // gives way to a large newcomer of an address that takes its own answers promptly, which would
  // otherwise wait the whole length of the slow answer (a 900 KB list at 17 KB/s holds its memory for
  // 50 s), and the address it belongs to waits behind prompt ones for room.
  int64_t promptAnswerRate = 2 * 16 * 1024;
  size_t maxHeadBytes = 16 * 1024;
  size_t defaultBodyLimit = 64 * 1024;

  // The memory of the bodies being read or handled, all together; booked as their bytes arrive. The
  // answers waiting for their clients are booked in it too, as bodies of their size.
  size_t bodyMemoryBudget = 128u << 20;
  size_t bodyMemoryPerAddress = 16u << 20;  // one client address's share of it
  // One network's share: a client with many addresses in one network (every /64 of a /48) takes no
  // more than two addresses' worth. What a network is: the first networkIpv4Bits of an IPv4 address,
  // the first networkIpv6Bits of an IPv6 one; each address its own by default (the stand-in server
  // shares by the networks a provider hands out in one place).
  size_t bodyMemoryPerNetwork = 32u << 20;
  int networkIpv4Bits = 32;
  int networkIpv6Bits = 64;
  // The last part of the budget is kept for small bodies, which large ones may not take: however
  // the large ones hold the rest, the program can still sign in, open a packet session and send its
  // crash reports and statistics batches (a batch is 256 KB at most, a login 16 KB). It holds 64 of
  // the largest at once, a thousand logins.
  size_t smallBodyBytes = 256u << 10;
  size_t smallBodyRoom = 16u << 20;
  // A body holding memory is judged by its pace lately too: it may bank what the minimum rate asks
  // of this long, no more, and is idle once that is spent. A body sent almost whole at once and then
  // a byte at a time is idle this long after its burst, however often the bytes come; an upload that
  // sends a piece every second or two, or a link that stalls for a moment, never is. When a body
  // cannot book its memory, bodies idle or behind the minimum rate since their head (JudgeBody) are
  // ended to make room, so a few clients cannot keep the budget by sending nothing; then bodies that
  // keep pace, of networks holding more than the newcomer's would (BodyBudget).
  int bodyPaceWindowMs = 4000;

  int maxConnections = 4096;
  int maxPerAddress = 32;  // IPv6 addresses count by their /64 network
  int maxRequestsPerConnection = 100;
  // Workers run the routes. Their requests wait by network, then by client address: the networks
  // take turns, and within one its addresses, so a flood from many addresses of one network waits
  // its turn as one; and no address, nor network, keeps more than its share of them busy.
  int workers = 0;            // 0: one per processor, at least four
  int workersPerAddress = 0;  // 0: half of `workers`, at least one; a network as many
  // The routes allowed bodies larger than the default (uploads, reports) cost the most to handle: they
  // run on workers of their own, so however many are sent, other requests never queue behind them.
  int heavyWorkers = 0;            // 0: half as many as `workers`, at least two
  int heavyWorkersPerAddress = 0;  // 0: half of `heavyWorkers`, at least one; a network as many
};

}  // namespace platform::listener
