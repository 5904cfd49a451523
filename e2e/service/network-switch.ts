import type { Server } from 'node:http';
import type { Socket } from 'node:net';

/**
 * Takes the API off the network and back, to stand in for a lost connection. `reset` accepts
 * and at once drops every connection (the client sees an aborted transfer); `refuse` stops
 * listening (the client sees a refused connection). Either way no answer arrives.
 */
export type NetworkMode = 'online' | 'reset' | 'refuse';

export class NetworkSwitch {
  mode: NetworkMode = 'online';
  private readonly sockets = new Set<Socket>();

  constructor(
    private readonly server: Server,
    private readonly host: string,
    private readonly port: number,
  ) {
    server.on('connection', (socket: Socket) => {
      if (this.mode !== 'online') {
        socket.destroy();
        return;
      }
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
  }

  async goOffline(mode: Exclude<NetworkMode, 'online'>): Promise<void> {
    if (this.mode === mode) return;
    if (this.mode === 'refuse') await this.listen();
    this.mode = mode;
    // Kept-alive connections would otherwise still carry answers.
    for (const socket of this.sockets) socket.destroy();
    this.sockets.clear();
    if (mode === 'refuse') {
      await new Promise<void>((resolve, reject) =>
        this.server.close((error) => (error ? reject(error) : resolve())),
      );
    }
  }

  async goOnline(): Promise<void> {
    if (this.mode === 'refuse') await this.listen();
    this.mode = 'online';
  }

  private listen(): Promise<void> {
    return new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, this.host, () => {
        this.server.off('error', reject);
        resolve();
      });
    });
  }
}
