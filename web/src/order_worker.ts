// SPDX-License-Identifier: GPL-3.0-or-later
// The order study off the page's thread: every scheme, each run on up to
// seven grids up to 1024 intervals on the chosen ends, takes longer than a frame. The page posts
// the inputs with a generation number and gets the studies back with it; a
// result whose generation is no longer the newest is dropped there.
import { BoundaryType, loadVelmoraCore, LimiterType, OrderStudy, PulseType } from './core/velmora_core';

export interface StudyRequest {
  generation: number;
  limiter: number;
  pulse: number;
  packetWaveNumber: number;
  intervals: number;
  steps: number;
  boundary: number;
}

export interface StudyAnswer {
  generation: number;
  studies: OrderStudy[];
}

const core = loadVelmoraCore();

self.addEventListener('message', (event: MessageEvent<StudyRequest>) => {
  const { generation, limiter, pulse, packetWaveNumber, intervals, steps, boundary } = event.data;
  void core.then((c) => {
    const studies = c.orderStudies(limiter as LimiterType, pulse as PulseType, packetWaveNumber, intervals, steps,
      boundary as BoundaryType);
    const answer: StudyAnswer = { generation, studies };
    (self as unknown as Worker).postMessage(answer);
  });
});
